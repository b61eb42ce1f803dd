/*
 * Copies a window definition together with its event bindings, then swaps one handler in the copy,
 * so the definition passed in stays as it was.
 */
#include "main_window_without_update_check.h"

#include "handlers.h"
#include "windows/window_defs.h"
#include "windows/window_ids.h"

namespace playertest {

namespace {
void CreatedWithoutUpdateCheck(const fw::Event&) { player::PrepareMainWindow(); }
}  // namespace

fw::WindowDef WithoutUpdateCheck(const fw::WindowDef& main, std::vector<fw::EventBinding>* events) {
  events->assign(main.events.begin(), main.events.end());
  for (fw::EventBinding& b : *events)
    if (b.control == player::kMainWindowObject && b.event == fw::ev::Created) b.handler = CreatedWithoutUpdateCheck;
  fw::WindowDef copy = main;
  copy.events = fw::List<fw::EventBinding>(events->data(), events->size());
  return copy;
}

const fw::WindowDef& MainWindowDefWithoutUpdateCheck() {
  // Filled by def's initializer, so it must be declared first; being static, it lives as long as
  // def.
  static std::vector<fw::EventBinding> events;
  static const fw::WindowDef def = WithoutUpdateCheck(player::kMainWindowDef, &events);
  return def;
}

}  // namespace playertest
