// What a faulty or hostile server might make of a good payload.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/json.h"

struct Mutation {
  std::string what;  // as "/data/user_coin = -1"
  // Made only when it is asked for: there are thousands, and a small run takes few.
  std::function<Json()> payload;
};

// Every value of the payload, at any depth, in turn missing, of the wrong type, negative and huge; and then all of
// them at once. Of a list only the first and the last item are changed.
std::vector<Mutation> MutationsOf(const Json& good);
