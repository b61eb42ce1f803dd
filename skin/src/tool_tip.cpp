/*
 * Wraps a system tooltip control that shows texts for rectangles of an owner window. Create must
 * come first, since it stores the owner and the tip window; until then the other calls do nothing
 * or return 0. Tool calls go through one helper that identifies a tool by owner and id.
 */
#include "skin/tool_tip.h"

#include <commctrl.h>

namespace skin {

HWND ToolTip::Create(HWND owner, bool balloon) {
  OwnerWindow = owner;
  const DWORD style = TTS_ALWAYSTIP | (balloon ? TTS_BALLOON : 0);
  TipWindow = CreateWindowExA(0, TOOLTIPS_CLASSA, "", style, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                              CW_USEDEFAULT, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
  return TipWindow;
}

LRESULT ToolTip::SendToolMessage(UINT message, UINT id, const RECT* rect, const char* text) const {
  if (!TipWindow) return 0;
  TOOLINFOA info{};
  // The size of the older structure is accepted by common controls both before and after version
  // 6.
  info.cbSize = TTTOOLINFOA_V1_SIZE;
  // The control subclasses the owner to see its mouse messages, so the owner need not relay them.
  info.uFlags = TTF_SUBCLASS;
  info.hwnd = OwnerWindow;
  info.uId = id;
  if (rect) info.rect = *rect;
  info.hinst = nullptr;
  info.lpszText = const_cast<char*>(text);
  return SendMessageA(TipWindow, message, 0, reinterpret_cast<LPARAM>(&info));
}

void ToolTip::AddTool(const RECT& rect, const std::string& text, UINT id) {
  SendToolMessage(TTM_ADDTOOLA, id, &rect, text.c_str());
}

void ToolTip::AddCallbackTool(const RECT& rect, UINT id) {
  // The control asks the owner for the text by notification each time it needs it.
  SendToolMessage(TTM_ADDTOOLA, id, &rect, LPSTR_TEXTCALLBACKA);
}

LRESULT ToolTip::SetBackColor(COLORREF color) {
  return TipWindow ? SendMessageA(TipWindow, TTM_SETTIPBKCOLOR, color, 0) : 0;
}

LRESULT ToolTip::SetTextColor(COLORREF color) {
  return TipWindow ? SendMessageA(TipWindow, TTM_SETTIPTEXTCOLOR, color, 0) : 0;
}

LRESULT ToolTip::SetMaxWidth(int width) {
  // Setting a maximum width also lets long texts break into several lines.
  return TipWindow ? SendMessageA(TipWindow, TTM_SETMAXTIPWIDTH, 0, width) : 0;
}

void ToolTip::DeleteTool(UINT id) { SendToolMessage(TTM_DELTOOLA, id, nullptr, nullptr); }

void ToolTip::SetToolRect(UINT id, const RECT& rect) { SendToolMessage(TTM_NEWTOOLRECTA, id, &rect, nullptr); }

void ToolTip::SetToolText(UINT id, const std::string& text) {
  SendToolMessage(TTM_UPDATETIPTEXTA, id, nullptr, text.c_str());
}

}  // namespace skin
