// The countries that the device knows.
#pragma once

#include <string>
#include <vector>

#include "platform/instance.h"

struct CountryDetail {
  std::string countryName;
  std::string countryCode;  // as the plugin gives the device's own
  std::string countryFlag;  // a picture
};

class Countries : public Service<Countries> {
 public:
  // In the order of their names.
  virtual std::vector<CountryDetail> List() const = 0;
};
