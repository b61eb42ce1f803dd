/*
 * Embeds the WebBrowser control in a host window and answers the control's calls as its client
 * site, in-place site and frame. Create runs Embed, which makes the control, attaches this site,
 * activates it in place and fetches the interface that Navigate needs. The object lives by its
 * reference count: Close lets go of the control and then drops one reference, so the pointer from
 * Create must not be used afterwards.
 */
#include "controls/browser_box/web_browser_site.h"

#include <exdisp.h>

#include <vector>

namespace fw {
namespace detail {

namespace {

// Program texts, addresses among them, are code page 936.
constexpr UINT kCodePage = 936;

RECT ClientOf(HWND window) {
  RECT r = {0, 0, 0, 0};
  GetClientRect(window, &r);
  return r;
}

// The length -1 counts the closing null too, so "abc" gives n = 4; when conversion fails, the
// single zero element yields an empty string.
std::wstring Wide(const std::string& text) {
  const int n = MultiByteToWideChar(kCodePage, 0, text.c_str(), -1, nullptr, 0);
  std::vector<wchar_t> wide(n > 0 ? n : 1, L'\0');
  if (n > 0) MultiByteToWideChar(kCodePage, 0, text.c_str(), -1, wide.data(), n);
  return wide.data();
}

}  // namespace

WebBrowserSite* WebBrowserSite::Create(HWND host) {
  if (!host) return nullptr;
  auto* site = new WebBrowserSite(host);
  if (site->Embed()) return site;
  // Close copes with a half-finished Embed, releasing only the pointers that were set, and
  // replaces a delete here.
  site->Close();
  return nullptr;
}

bool WebBrowserSite::Embed() {
  HRESULT hr = CoCreateInstance(CLSID_WebBrowser, nullptr, CLSCTX_INPROC_SERVER, IID_IOleObject,
                                reinterpret_cast<void**>(&object_));
  if (hr == CO_E_NOTINITIALIZED) {
    // A thread that has not entered an apartment yet: this one joins one for the control's sake.
    CoInitialize(nullptr);
    hr = CoCreateInstance(CLSID_WebBrowser, nullptr, CLSCTX_INPROC_SERVER, IID_IOleObject,
                          reinterpret_cast<void**>(&object_));
  }
  if (FAILED(hr) || !object_) return false;
  // The site must be attached before activation, because the control asks it for the window and
  // the frame while activating.
  if (FAILED(object_->SetClientSite(this))) return false;
  OleSetContainedObject(object_, TRUE);
  RECT area = ClientOf(host_);
  if (FAILED(object_->DoVerb(OLEIVERB_INPLACEACTIVATE, nullptr, this, 0, host_, &area))) return false;
  if (FAILED(object_->QueryInterface(IID_IWebBrowser2, reinterpret_cast<void**>(&browser_))) || !browser_)
    return false;
  Resize();
  return true;
}

bool WebBrowserSite::Navigate(const std::string& address) {
  if (!browser_) return false;
  // The empty variants leave flags, target frame, post data and headers unset. Success means that
  // navigation was accepted, not that the page has loaded.
  BSTR url = SysAllocString(Wide(address).c_str());
  VARIANT empty;
  VariantInit(&empty);
  const HRESULT hr = browser_->Navigate(url, &empty, &empty, &empty, &empty);
  SysFreeString(url);
  return SUCCEEDED(hr);
}

void WebBrowserSite::Resize() {
  if (!object_) return;
  RECT area = ClientOf(host_);
  IOleInPlaceObject* inPlace = nullptr;
  if (SUCCEEDED(object_->QueryInterface(IID_IOleInPlaceObject, reinterpret_cast<void**>(&inPlace))) && inPlace) {
    inPlace->SetObjectRects(&area, &area);
    inPlace->Release();
  }
}

void WebBrowserSite::Close() {
  if (browser_) {
    browser_->Release();
    browser_ = nullptr;
  }
  if (object_) {
    // The control is closed while it still has its site; clearing the site then makes it drop its
    // references to this object.
    object_->Close(OLECLOSE_NOSAVE);
    object_->SetClientSite(nullptr);
    object_->Release();
    object_ = nullptr;
  }
  // This may delete the object, so it has to stay the last statement.
  Release();
}

STDMETHODIMP WebBrowserSite::QueryInterface(REFIID riid, void** object) {
  if (!object) return E_POINTER;
  *object = nullptr;
  // IUnknown is always answered with the same base pointer, since COM compares objects by that
  // pointer.
  if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IOleClientSite))
    *object = static_cast<IOleClientSite*>(this);
  else if (IsEqualIID(riid, IID_IOleWindow) || IsEqualIID(riid, IID_IOleInPlaceSite))
    *object = static_cast<IOleInPlaceSite*>(this);
  else if (IsEqualIID(riid, IID_IOleInPlaceUIWindow) || IsEqualIID(riid, IID_IOleInPlaceFrame))
    *object = static_cast<IOleInPlaceFrame*>(this);
  else
    return E_NOINTERFACE;
  AddRef();
  return S_OK;
}

STDMETHODIMP_(ULONG) WebBrowserSite::AddRef() { return ULONG(InterlockedIncrement(&references_)); }

STDMETHODIMP_(ULONG) WebBrowserSite::Release() {
  // The count is kept in a local because the member is gone after the delete.
  const LONG left = InterlockedDecrement(&references_);
  if (left == 0) delete this;
  return ULONG(left);
}

STDMETHODIMP WebBrowserSite::GetMoniker(DWORD, DWORD, IMoniker** moniker) {
  if (moniker) *moniker = nullptr;
  return E_NOTIMPL;
}

STDMETHODIMP WebBrowserSite::GetContainer(IOleContainer** container) {
  if (container) *container = nullptr;
  return E_NOINTERFACE;
}

STDMETHODIMP WebBrowserSite::GetWindow(HWND* window) {
  if (!window) return E_POINTER;
  *window = host_;
  return S_OK;
}

STDMETHODIMP WebBrowserSite::GetWindowContext(IOleInPlaceFrame** frame, IOleInPlaceUIWindow** document,
                                              LPRECT position, LPRECT clip, LPOLEINPLACEFRAMEINFO info) {
  // The frame pointer is handed out with its own reference, which the caller releases. A null
  // document window means that the frame serves as the document window too.
  if (frame) {
    *frame = this;
    AddRef();
  }
  if (document) *document = nullptr;
  const RECT area = ClientOf(host_);
  if (position) *position = area;
  if (clip) *clip = area;
  if (info) {
    info->fMDIApp = FALSE;
    info->hwndFrame = GetAncestor(host_, GA_ROOT);
    info->haccel = nullptr;
    info->cAccelEntries = 0;
  }
  return S_OK;
}

// Whatever rectangle the control asks for is granted by passing it back as both position and clip.
STDMETHODIMP WebBrowserSite::OnPosRectChange(LPCRECT position) {
  IOleInPlaceObject* inPlace = nullptr;
  if (position && object_ &&
      SUCCEEDED(object_->QueryInterface(IID_IOleInPlaceObject, reinterpret_cast<void**>(&inPlace))) && inPlace) {
    inPlace->SetObjectRects(position, position);
    inPlace->Release();
  }
  return S_OK;
}

}  // namespace detail
}  // namespace fw
