// What a test, or `drive`, sees of the running game.
#pragma once

#include <string>
#include <vector>

#include "platform/json.h"

// By field name, the top last.
std::vector<std::string> OpenPanels();

// The members of the answer to `look`.
std::vector<Json::Member> Look();
