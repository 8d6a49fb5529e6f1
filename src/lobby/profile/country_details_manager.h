// The country on a profile, and the picker in which the user changes their own.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/manager.h"
#include "platform/services/countries.h"

class CountryDetailsManager : public Manager<CountryDetailsManager> {
 public:
  CountryDetailsManager();

  void SetCountryDetailsOnUserProfilePanel(const std::string& countryCode) const;

 private:
  // Stands for every code that is not in the list.
  static constexpr const char* GLOBAL_COUNTRY_KEY = "global";

  static std::vector<CountryDetail> ListCountries();
  const CountryDetail& CountryOf(const std::string& countryCode) const;
  void OpenEditCountryDetailsPanel();
  void GetImageSpriteFromCountryListAndSetItToCountryDetailsPanel();
  void SelectCountryFromEditCountryDetailsPanel(const std::string& countryCode);
  void SetSelectedCountryDetailsFromEditCountryDetailsPanel(const CountryDetail& country);
  bool CheckIsCurrentAndSelectedCountryAreSameOrNot() const;
  void SaveUpdatedCountryDetailsData() const;

  // The first is the global entry.
  const std::vector<CountryDetail> countryDetailsList = ListCountries();
  std::string selectedCountryCode;

  const Node countryOnProfile_;
  const Node editCountryDetailsPanelParent;
  const Node card_ = editCountryDetailsPanelParent.Find("Panel_EditCountry");
  const Node rows_ = card_.Find("Countries");
  const Node selectedCountryDetailsParent = card_.Find("selectedCountryDetailsParent");
  const Node saveButtonRef = card_.Find("Button_Save");
};
