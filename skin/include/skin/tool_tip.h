// A small class over one Windows tooltip control ("tooltips_class32"). A skinned window carries
// one tool per caption button (the tool id is the button's index); skinned icon and image buttons
// have one of their own. Used on the thread that owns the owner window.
#pragma once
#include <windows.h>

#include <string>

namespace skin {

class ToolTip {
 public:
  // Does nothing: the tooltip control is not destroyed by its object (the window record that
  // owns a ToolTip destroys the control when the record goes).
  void Destroy() {}
  // A copy drives the same tooltip control.
  ToolTip Copy() const { return *this; }

  // Makes the control for `owner` (TTS_ALWAYSTIP, plus TTS_BALLOON when `balloon`); returns its
  // handle, 0 on failure.
  HWND Create(HWND owner, bool balloon = false);
  // A tool over `rect` (owner client coordinates) with the text; the control copies the text.
  void AddTool(const RECT& rect, const std::string& text, UINT id);
  // A tool whose text the control asks of the owner (LPSTR_TEXTCALLBACKA).
  void AddCallbackTool(const RECT& rect, UINT id);
  LRESULT SetBackColor(COLORREF color);
  LRESULT SetTextColor(COLORREF color);
  LRESULT SetMaxWidth(int width);
  void DeleteTool(UINT id);
  void SetToolRect(UINT id, const RECT& rect);
  void SetToolText(UINT id, const std::string& text);
  HWND GetHandle() const { return TipWindow; }

  HWND TipWindow = nullptr;    // the tooltip control, 0 until Create
  HWND OwnerWindow = nullptr;  // the window whose areas the tools cover

 private:
  // Sends `message` with a TOOLINFOA for the tool; does nothing without a control.
  LRESULT SendToolMessage(UINT message, UINT id, const RECT* rect, const char* text) const;
};

}  // namespace skin
