/*
 * Finds the module's entry at run time, keeps the outcome for the whole process, and makes each
 * call's media through it.
 */
#include "platform/desktop/voice/call_media.h"

#include <dlfcn.h>

#include "platform/desktop/resources.h"
#include "platform/text.h"

namespace {

struct Module {
  decltype(&MakeCallMedia) make = nullptr;
  std::string error;
};

// Once for all calls; a module is never unloaded.
Module LoadModule() {
  // RTLD_NOW makes an unresolved function fail here, with a message, and not in the middle of a
  // call.
  void* module = dlopen(ResourcePath(CallMedia::kModule).toUtf8().constData(), RTLD_NOW | RTLD_LOCAL);
  if (!module) return {.error = dlerror()};
  auto* make = reinterpret_cast<decltype(&MakeCallMedia)>(dlsym(module, "MakeCallMedia"));
  if (!make) return {.error = dlerror()};
  return {.make = make};
}

}  // namespace

std::unique_ptr<CallMedia> CallMedia::Load(VoiceOptions options, std::shared_ptr<MediaReports> reports, Muted muted) {
  // A failure is kept too: later calls report the same error without another try.
  static const Module kLoaded = LoadModule();
  if (!kLoaded.make) {
    reports->Add({.kind = MediaReport::Kind::Failed, .text = Concat("Cannot load the voice: ", kLoaded.error)});
    return nullptr;
  }
  return std::unique_ptr<CallMedia>(kLoaded.make(std::move(options), std::move(reports), std::move(muted)));
}
