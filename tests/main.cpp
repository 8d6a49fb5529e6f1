/*
 * Runs all tests in one process on a headless toolkit that outlives them.
 */
#include <gmock/gmock.h>

#include "app/build_settings.h"
#include "platform/desktop/desktop_platform.h"

int main(int count, char* arguments[]) {
  testing::InitGoogleMock(&count, arguments);
  const Toolkit toolkit(build_settings::kProgramName, /*headless=*/true);
  return RUN_ALL_TESTS();
}
