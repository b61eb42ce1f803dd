/*
 * Hosts the media engine's window as a framework control: the registered creator builds the engine
 * inside the host window and returns its pointer, which MediaEngine later looks up by window and
 * control id.
 */
#include "media_engine_control.h"

#include "fw/window.h"
#include "global_objects.h"

namespace player {

const char kMediaEngineControlClass[] = "MediaEngine";

namespace {

void* CreateEngineInHost(HWND host, fw::WindowId window, fw::ControlId control) {
  RECT area{};
  GetClientRect(host, &area);
  HWND engineWindow = engine::CreateMediaEngineWindow(host, 1, area);
  engine::IMediaEngine* engine = engine::MediaEngineFromWindow(engineWindow);
  if (!engine) return nullptr;
  // The ids are captured by value because the handler runs after this call returns; a fifth value
  // and later ones are dropped.
  engine->SetEventHandler([window, control](int event, const std::vector<long>& values) {
    fw::Event e;
    for (size_t i = 0; i < values.size() && i < 4; ++i) e.values[i] = (int)values[i];
    fw::RaiseEvent(window, control, event, e);
  });
  return engine;
}

}  // namespace

void RegisterMediaEngineControl() { fw::RegisterHostedControl(kMediaEngineControlClass, CreateEngineInHost); }

engine::IMediaEngine* MediaEngine() {
  return static_cast<engine::IMediaEngine*>(fw::HostedObject(EngineWindowId, EngineControlId));
}

}  // namespace player
