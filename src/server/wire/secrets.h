// Keeps secrets out of the log.
#pragma once

#include "platform/json.h"

// The payload with the value of every secret key left out, at any depth.
Json WithoutSecrets(const Json& payload);
