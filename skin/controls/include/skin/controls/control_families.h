// What the skin engine calls of the skinned-control families: the attach routines that skin the
// standard controls among a window's (or panel's) direct children, the owner-draw button painter,
// and a few shared helpers. ownerIndex is the skinned window's position in the window table; the
// family lists are fields of its WindowRecord. The class-search attaches do nothing while
// SkinChildControls is 0 (AttachToolbars excepted).
#pragma once
#include <windows.h>

#include <optional>
#include <string>

#include "drawing/drawing_object.h"

namespace drawing {
class Graphics;
class GraphicsPath;
}  // namespace drawing

namespace skin {

// Push buttons (not check boxes, radio buttons or group boxes) not yet owner-drawn or attached:
// a ButtonEntry each, the Hw_ properties, the button procedure, the owner-draw style.
void AttachPushButtons(int ownerIndex, HWND parent);
// Check boxes and auto radio buttons (types 5 and 4), with their check state.
void AttachCheckBoxes(int ownerIndex, HWND parent);
// "Edit" children (Kj_Ztys = 0) and "ComboBox" children (with the inner edit in transparent mode).
void AttachEditBoxes(int ownerIndex, HWND parent);
void AttachTrackBars(int ownerIndex, HWND parent);
void AttachProgressBars(int ownerIndex, HWND parent);
// List boxes, list views, tree views, IP-address and date pickers, and each combo box's list.
void AttachListControls(int ownerIndex, HWND parent);
void AttachUpDowns(int ownerIndex, HWND parent);
// Headers, also those of list views.
void AttachListHeaders(int ownerIndex, HWND parent);
void AttachStatics(int ownerIndex, HWND parent);
// Every "ToolbarWindow32" child to the colour-key host (ownerIndex is not used).
void AttachToolbars(int ownerIndex, HWND parent);

// One colour-keyed control (key colour default: the button face); a control with children also
// becomes a panel with the panel colour and alpha.
void AttachColorKeyControl(HWND control, std::optional<COLORREF> keyColor = std::nullopt, COLORREF panelColor = 0,
                           int panelAlpha = 0);
// Makes a container a skinned panel and skins its children.
void AttachPanel(HWND container, int ownBackground, COLORREF color, int alpha, int border);

// The index of the button's entry in the record's Buttons, 0 when none.
int FindButtonEntry(int ownerIndex, HWND button);
// The window procedure installed on every skinned button.
LRESULT CALLBACK ButtonWindowProcEntry(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// 1 when the button's style type is BS_AUTORADIOBUTTON (9).
int IsAutoRadioButton(HWND button);
// 1 for a "ListBox" with LBS_OWNERDRAWFIXED or LBS_OWNERDRAWVARIABLE.
int IsOwnerDrawListBox(HWND window);
// Paints an owner-drawn skinned button (ODT_BUTTON with Hw_lbID > 0) by its entry's type.
void DrawOwnerDrawButton(int ownerIndex, const DRAWITEMSTRUCT& drawItem);

// The control's client area in its own window coordinates, the frame taken as equal on both sides
// (a vertical or horizontal scroll bar counts 17 pixels to the client size).
RECT GetFramedClientRect(HWND control);
// The window's text (GetWindowTextA after GetWindowTextLengthA).
std::string GetWindowTextString(HWND window);
// {x, y, width, height}; the given-flags are not consulted.
drawing::RectF MakeRect(float x, float y, float width, bool widthGiven, float height, bool heightGiven);

// Adds an open figure: a rectangle with rounded top corners (arc boxes of `corner`) and no bottom
// edge (a fill closes it along the bottom).
void BuildTopRoundRectPath(drawing::GraphicsPath& path, int x, int y, int width, int height, int corner);
// Text with a soft halo: a blurred copy of the text in haloColor (through a bitmap reduced by
// `scale` and stretched back) and four faint strokes, under the text in textColor.
void DrawOutlinedText(drawing::Graphics& graphics, const std::string& text, const drawing::RectF& layout,
                      COLORREF textColor, COLORREF haloColor, int scale, const char* fontName = "宋体",
                      int fontStyle = 0, float fontSize = 12, int alignment = 0, int lineAlignment = 0);

}  // namespace skin
