// IUnknown for the engine's small COM objects that offer one interface besides IUnknown: a
// reference count that starts at 1 and deletes the object on its last release.
#pragma once

#include <windows.h>

#include <atomic>

namespace engine {

template <class Interface>
class SingleInterfaceObject : public Interface {
 public:
  explicit SingleInterfaceObject(REFIID iid) : iid_(iid) {}

  STDMETHODIMP QueryInterface(REFIID iid, void** out) override {
    if (!out) return E_POINTER;
    if (iid == IID_IUnknown || iid == iid_) {
      *out = static_cast<Interface*>(this);
      this->AddRef();
      return S_OK;
    }
    *out = nullptr;
    return E_NOINTERFACE;
  }
  STDMETHODIMP_(ULONG) AddRef() override { return ++refs_; }
  STDMETHODIMP_(ULONG) Release() override {
    ULONG n = --refs_;
    if (n == 0) delete this;
    return n;
  }

 protected:
  virtual ~SingleInterfaceObject() = default;

 private:
  const IID iid_;              // the one interface offered besides IUnknown
  std::atomic<ULONG> refs_{1};  // references held
};

}  // namespace engine
