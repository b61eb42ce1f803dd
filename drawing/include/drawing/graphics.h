// The drawing surface: everything is drawn onto a window, a device context or an
// image through a Graphics.
#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "drawing/drawing_object.h"

namespace drawing {

namespace flat {
// An opaque native type: the class handles only pointers to it, so users of this header need not
// include the GDI+ flat declarations.
struct GpGraphics;
}

// Declarations are enough here because these classes appear only behind references, pointers and a
// vector reference. Code that passes a derived brush or fills a vector of regions must include the
// full class definitions.
class Brush;
class Font;
class GraphicsPath;
class Image;
class Pen;
class Region;
class StringFormat;

// GDI+'s metafile enumeration callback: record type, flags, data size, data,
// callback data -> TRUE to go on.
using EnumerateMetafileProc = BOOL(CALLBACK*)(int32_t recordType, UINT flags, UINT dataSize, const BYTE* data,
                                              void* callbackData);

// Matrices, image attributes and cached bitmaps have no class: such an argument
// is any drawing object whose handle is that native object; optional ones are
// pointers, null for none.
class Graphics : public DrawingObject {
 public:
  // The class adds no data members, so the defaulted operations handle base state only; what a
  // copy does with the native handle is decided by DrawingObject.
  Graphics() = default;
  Graphics(const Graphics&) = default;
  Graphics& operator=(const Graphics&) = default;
  // Once the base destructor runs, a virtual call to ReleaseNative no longer reaches this class,
  // so a release through Delete cannot be left to the base destructor.
  ~Graphics() override;

  // Surface and creation.
  bool Delete();
  // Does not store a status: LastStatus keeps the value of the call before.
  void Flush(int32_t intention = 0);
  // useIcm asks GDI+ for colour adjustment through the display's ICM profile.
  bool CreateFromHWND(HWND window, bool useIcm = false);
  // With a device handle (0 included): GdipCreateFromHDC2; without: GdipCreateFromHDC.
  bool CreateFromHDC(HDC dc, std::optional<HANDLE> device = std::nullopt);
  // GDI+ draws straight into the picture, so the image must outlive this surface. GDI+ refuses
  // bitmaps with an indexed pixel format.
  bool CreateFromImage(const Image& image);
  // Pair this with ReleaseDC. Until then GDI+ treats the graphics as busy and refuses its own
  // drawing calls, so only GDI calls on the returned device context may come between.
  HDC GetDC();
  // Takes the handle that GetDC returned; the handle must not be used afterwards.
  bool ReleaseDC(HDC dc);

  // Rendering settings (GDI+'s enumerations).
  bool GetRenderingOrigin(int32_t& x, int32_t& y) const;
  // The origin anchors dithering and hatch patterns. It does not move the drawing itself.
  bool SetRenderingOrigin(int32_t x, int32_t y);
  int32_t GetCompositingMode() const;
  // 0 blends with the background, 1 overwrites it, alpha included. Example: 0x80FF0000 on opaque
  // white gives about 0xFFFF7F7F with mode 0, but stores the half-transparent red itself with mode
  // 1.
  bool SetCompositingMode(int32_t mode);
  int32_t GetCompositingQuality() const;
  bool SetCompositingQuality(int32_t quality);
  bool SetTextRenderingHint(int32_t hint);
  int32_t GetTextRenderingHint() const;
  // GDI+ accepts 0 to 12 and starts at 4; the value matters only for smoothed text.
  bool SetTextContrast(uint32_t contrast);
  uint32_t GetTextContrast() const;
  // GDI+ resolves the general modes to concrete ones, so GetInterpolationMode can return another
  // value than the one set here.
  bool SetInterpolationMode(int32_t mode);
  int32_t GetInterpolationMode() const;
  bool SetSmoothingMode(int32_t mode);
  int32_t GetSmoothingMode() const;
  // Decides whether pixel centres lie on whole or half coordinates, which moves edges and scaled
  // images by half a pixel.
  bool SetPixelOffsetMode(int32_t mode);
  int32_t GetPixelOffsetMode() const;

  // World and page transforms; order 0 prepends, 1 appends.
  bool SetWorldTransform(const DrawingObject& matrix);
  // Copies the world transform into the target's matrix; a target without one
  // gets a new native matrix (the caller deletes it) when the copy succeeded.
  bool GetWorldTransform(DrawingObject& matrix) const;
  // Sets the identity matrix; the page unit and page scale stay as they are.
  bool ResetWorldTransform();
  bool MultiplyWorldTransform(const DrawingObject& matrix, int32_t order = MatrixOrderPrepend);
  // Order matters once a transform is set. Example: with a scale of 2 in place, a shift of 10
  // sends x = 0 to 20 when prepended (shift, then scale), and to 10 when appended.
  bool TranslateWorldTransform(float dx, float dy, int32_t order = MatrixOrderPrepend);
  // A factor of 0 flattens the drawing and leaves a matrix that cannot be inverted, so mapping
  // device points back to world points is no longer possible.
  bool ScaleWorldTransform(float sx, float sy, int32_t order = MatrixOrderPrepend);
  // Scales or rotates the drawing about a centre point.
  bool ScaleAt(float sx, float sy, const PointF& centre, int32_t order = MatrixOrderPrepend);
  // The angle is in degrees and turns clockwise on a surface whose y axis points down, about the
  // world origin.
  bool RotateWorldTransform(float angle, int32_t order = MatrixOrderPrepend);
  // The centre stays where it is. Example: starting from the identity, 90 degrees about (10, 10)
  // takes (20, 10) to (10, 20).
  bool RotateAt(float angle, const PointF& centre, int32_t order = MatrixOrderPrepend);
  // Sets what one page unit means on the device. Example: with inches on a 96 dpi surface, a
  // length of 1 covers 96 pixels.
  bool SetPageUnit(int32_t unit);
  int32_t GetPageUnit() const;
  // Multiplies the page unit. Example: scale 0.5 with inches at 96 dpi makes a length of 1 cover
  // 48 pixels.
  bool SetPageScale(float scale);
  float GetPageScale() const;
  float GetDpiX() const;
  float GetDpiY() const;
  // The points are transformed in place.
  bool TransformPoints(int32_t destSpace, int32_t srcSpace, std::vector<PointF>& points) const;
  // Spaces are 0 world, 1 page and 2 device. Results must fit whole numbers, so a round trip need
  // not restore the points: 3 scaled by 0.5 is 1.5, which cannot be stored.
  bool TransformPointsI(int32_t destSpace, int32_t srcSpace, std::vector<Point>& points) const;
  // Adjusts the caller's colour and returns it.
  ARGB GetNearestColor(ARGB& color) const;

  // Lines, shapes and curves drawn with a pen.
  bool DrawLine(const Pen& pen, float x1, float y1, float x2, float y2);
  bool DrawLineI(const Pen& pen, int32_t x1, int32_t y1, int32_t x2, int32_t y2);
  // Joins neighbouring points, without a closing line from last to first; GDI+ needs at least two
  // points.
  bool DrawLines(const Pen& pen, const std::vector<PointF>& points);
  bool DrawLinesI(const Pen& pen, const std::vector<Point>& points);
  // The rectangle bounds the full ellipse, and the angles are degrees clockwise from the x axis.
  // Example: in a 100 by 50 box at (0, 0), start 0 and sweep 90 run from (100, 25) to (50, 50).
  bool DrawArc(const Pen& pen, float x, float y, float width, float height, float startAngle, float sweepAngle);
  bool DrawArcI(const Pen& pen, int32_t x, int32_t y, int32_t width, int32_t height, float startAngle,
                float sweepAngle);
  // The curve runs from the first point to the fourth; the second and third only pull it and are
  // usually not on it.
  bool DrawBezier(const Pen& pen, float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4);
  bool DrawBezierI(const Pen& pen, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3,
                   int32_t x4, int32_t y4);
  // Each spline starts at the end point of the one before, so the count must be 3n + 1: 4 points
  // give one spline, 7 give two.
  bool DrawBeziers(const Pen& pen, const std::vector<PointF>& points);
  bool DrawBeziersI(const Pen& pen, const std::vector<Point>& points);
  // The outline includes the far edges. With default settings and a one-pixel pen, width 10
  // touches 11 pixel columns, while a fill of the same rectangle covers 10.
  bool DrawRectangle(const Pen& pen, float x, float y, float width, float height);
  bool DrawRectangleI(const Pen& pen, int32_t x, int32_t y, int32_t width, int32_t height);
  bool DrawRectangles(const Pen& pen, const std::vector<RectF>& rects);
  bool DrawRectanglesI(const Pen& pen, const std::vector<Rect>& rects);
  bool DrawEllipse(const Pen& pen, float x, float y, float width, float height);
  bool DrawEllipseI(const Pen& pen, int32_t x, int32_t y, int32_t width, int32_t height);
  // Draws the arc and the two lines joining its ends to the ellipse's centre.
  bool DrawPie(const Pen& pen, float x, float y, float width, float height, float startAngle, float sweepAngle);
  bool DrawPieI(const Pen& pen, int32_t x, int32_t y, int32_t width, int32_t height, float startAngle,
                float sweepAngle);
  // Closes the figure itself, so the first point need not be repeated at the end.
  bool DrawPolygon(const Pen& pen, const std::vector<PointF>& points);
  bool DrawPolygonI(const Pen& pen, const std::vector<Point>& points);
  bool DrawPath(const Pen& pen, const GraphicsPath& path);
  // The spline passes through the points, with GDI+'s default tension of 0.5.
  bool DrawCurve(const Pen& pen, const std::vector<PointF>& points);
  bool DrawCurveI(const Pen& pen, const std::vector<Point>& points);
  // Tension 0 gives straight segments; larger values bend the curve more.
  bool DrawCurve2(const Pen& pen, const std::vector<PointF>& points, float tension);
  bool DrawCurve2I(const Pen& pen, const std::vector<Point>& points, float tension);
  // Draws part of the spline, while neighbouring points outside that part still shape it. Example:
  // with 5 points, offset 1 and 2 segments, the curve runs from points[1] to points[3]. offset +
  // segments must stay below the point count.
  bool DrawCurve3(const Pen& pen, const std::vector<PointF>& points, int32_t offset, int32_t segments,
                  float tension);
  bool DrawCurve3I(const Pen& pen, const std::vector<Point>& points, int32_t offset, int32_t segments,
                   float tension);
  bool DrawClosedCurve(const Pen& pen, const std::vector<PointF>& points);
  bool DrawClosedCurveI(const Pen& pen, const std::vector<Point>& points);
  bool DrawClosedCurve2(const Pen& pen, const std::vector<PointF>& points, float tension);
  bool DrawClosedCurve2I(const Pen& pen, const std::vector<Point>& points, float tension);

  // Clearing and fills with a brush of any brush class.
  bool Clear(ARGB color = 0);
  bool FillRectangle(const Brush& brush, float x, float y, float width, float height);
  bool FillRectangleRect(const Brush& brush, const RectF& rect);
  bool FillRectangleI(const Brush& brush, int32_t x, int32_t y, int32_t width, int32_t height);
  bool FillRectangles(const Brush& brush, const std::vector<RectF>& rects);
  bool FillRectanglesI(const Brush& brush, const std::vector<Rect>& rects);
  // Matters where edges cross: alternate leaves the centre of a five-pointed star drawn in one
  // stroke empty, winding fills it.
  bool FillPolygon(const Brush& brush, const std::vector<PointF>& points, int32_t fillMode = FillModeAlternate);
  bool FillPolygonI(const Brush& brush, const std::vector<Point>& points, int32_t fillMode = FillModeAlternate);
  bool FillEllipse(const Brush& brush, float x, float y, float width, float height);
  bool FillEllipseI(const Brush& brush, int32_t x, int32_t y, int32_t width, int32_t height);
  bool FillPie(const Brush& brush, float x, float y, float width, float height, float startAngle,
               float sweepAngle);
  bool FillPieI(const Brush& brush, int32_t x, int32_t y, int32_t width, int32_t height, float startAngle,
                float sweepAngle);
  // There is no fill mode argument because the path carries its own; open figures are filled as if
  // closed.
  bool FillPath(const Brush& brush, const GraphicsPath& path);
  bool FillClosedCurve(const Brush& brush, const std::vector<PointF>& points);
  bool FillClosedCurve2(const Brush& brush, const std::vector<PointF>& points, float tension,
                        int32_t fillMode = FillModeAlternate);
  bool FillClosedCurveI(const Brush& brush, const std::vector<Point>& points);
  bool FillClosedCurve2I(const Brush& brush, const std::vector<Point>& points, float tension,
                         int32_t fillMode = FillModeAlternate);
  bool FillRegion(const Brush& brush, const Region& region);

  // Text. A zero layout rectangle lays out from its corner without a box; a null
  // format means GDI+'s default format.
  bool DrawString(const char* text, const Font& font, const Brush& brush, const RectF& layout = RectF{},
                  const StringFormat* format = nullptr);
  // No length is passed, so the text must end with a null character. wchar_t is a UTF-16 unit on
  // Windows.
  bool DrawStringW(const wchar_t* text, const Font& font, const Brush& brush, const RectF& layout = RectF{},
                   const StringFormat* format = nullptr);
  // layout limits the text and boundingBox receives the result. To predict what DrawString will
  // cover, measure with the same font, layout and format.
  bool MeasureString(const char* text, const Font& font, const RectF& layout, const StringFormat* format,
                     RectF& boundingBox);
  bool MeasureStringW(const wchar_t* text, const Font& font, const RectF& layout, const StringFormat* format,
                      RectF& boundingBox);
  // The regions of the format's measurable character ranges. On success the
  // array holds exactly `count` new regions; on failure it is left as it was.
  bool MeasureCharacterRanges(const char* text, const Font& font, const RectF& layout, const StringFormat& format,
                              int32_t count, std::vector<Region>& regions);
  // The character ranges must be set on the format beforehand, which is why it is a required
  // reference here.
  bool MeasureCharacterRangesW(const wchar_t* text, const Font& font, const RectF& layout,
                               const StringFormat& format, int32_t count, std::vector<Region>& regions);
  // One glyph position per UTF-16 unit of the text (only the first with flag 4);
  // fewer positions: InvalidParameter without drawing.
  bool DrawDriverString(const char* text, const Font& font, const Brush& brush, std::vector<PointF>& positions,
                        int32_t flags = 1, const DrawingObject* matrix = nullptr);
  // Positions are baseline origins, not upper-left corners. Flag 1 reads the text as characters
  // instead of glyph indices. Example: "abc" needs three positions with flags 1, but one with
  // flags 5 (1 + 4).
  bool DrawDriverStringW(const wchar_t* text, const Font& font, const Brush& brush,
                         std::vector<PointF>& positions, int32_t flags = 1, const DrawingObject* matrix = nullptr);

  // Images. Source rectangles are read in `unit` (default pixels).
  bool DrawImage(const Image& image, float x, float y);
  // Without a size GDI+ keeps the image's physical size, not its pixel count. Example: 300 pixels
  // at 300 dpi cover 96 pixels on a 96 dpi surface. Use the rectangle form for an exact size.
  bool DrawImageI(const Image& image, int32_t x, int32_t y);
  // x and y are truncated toward zero (non-finite values become 0).
  bool DrawCachedBitmap(const DrawingObject& cachedBitmap, float x, float y);
  // The whole image scaled into the rectangle.
  bool DrawImageRect(const Image& image, float x, float y, float width, float height, int32_t unit = UnitPixel);
  bool DrawImageRectI(const Image& image, int32_t x, int32_t y, int32_t width, int32_t height,
                      int32_t unit = UnitPixel);
  // Upper-left, upper-right and lower-left corners of the destination.
  bool DrawImagePoints(const Image& image, float x1, float y1, float x2, float y2, float x3, float y3);
  // The fourth corner follows as second + third - first. Example: (0, 0), (100, 0) and (20, 50)
  // put it at (120, 50), giving a slanted image.
  bool DrawImagePointsI(const Image& image, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3,
                        int32_t y3);
  bool DrawImagePointRect(const Image& image, float x, float y, float srcX, float srcY, float srcWidth,
                          float srcHeight, int32_t unit = UnitPixel);
  bool DrawImagePointRectI(const Image& image, int32_t x, int32_t y, int32_t srcX, int32_t srcY, int32_t srcWidth,
                           int32_t srcHeight, int32_t unit = UnitPixel);
  // The source part is stretched to the destination without keeping its proportions. Example: a 50
  // by 50 source in a 100 by 50 destination is doubled in width only.
  bool DrawImageRectRect(const Image& image, float x, float y, float width, float height, float srcX, float srcY,
                         float srcWidth, float srcHeight, int32_t unit = UnitPixel,
                         const DrawingObject* attributes = nullptr);
  bool DrawImageRectRectI(const Image& image, int32_t x, int32_t y, int32_t width, int32_t height, int32_t srcX,
                          int32_t srcY, int32_t srcWidth, int32_t srcHeight, int32_t unit = UnitPixel,
                          const DrawingObject* attributes = nullptr);
  bool DrawImagePointsRect(const Image& image, float x1, float y1, float x2, float y2, float x3, float y3,
                           float srcX, float srcY, float srcWidth, float srcHeight, int32_t unit = UnitPixel,
                           const DrawingObject* attributes = nullptr);
  bool DrawImagePointsRectI(const Image& image, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3,
                            int32_t y3, int32_t srcX, int32_t srcY, int32_t srcWidth, int32_t srcHeight,
                            int32_t unit = UnitPixel, const DrawingObject* attributes = nullptr);

  // Metafile enumeration: GDI+ calls the callback once per record before the
  // method returns.
  bool EnumerateMetafileDestPoint(const Image& metafile, const PointF& dest, EnumerateMetafileProc callback,
                                  void* callbackData = nullptr, const DrawingObject* attributes = nullptr);
  // Enumeration alone draws nothing: a record appears only if the callback plays it. FALSE from
  // the callback ends the enumeration early.
  bool EnumerateMetafileDestPointI(const Image& metafile, const Point& dest, EnumerateMetafileProc callback,
                                   void* callbackData = nullptr, const DrawingObject* attributes = nullptr);
  // Expects three points, the upper-left, upper-right and lower-left corners of the destination.
  bool EnumerateMetafileDestPoints(const Image& metafile, std::vector<PointF>& dests,
                                   EnumerateMetafileProc callback, void* callbackData = nullptr,
                                   const DrawingObject* attributes = nullptr);
  bool EnumerateMetafileDestPointsI(const Image& metafile, std::vector<Point>& dests,
                                    EnumerateMetafileProc callback, void* callbackData = nullptr,
                                    const DrawingObject* attributes = nullptr);
  bool EnumerateMetafileDestRect(const Image& metafile, const RectF& dest, EnumerateMetafileProc callback,
                                 void* callbackData = nullptr, const DrawingObject* attributes = nullptr);
  bool EnumerateMetafileDestRectI(const Image& metafile, const Rect& dest, EnumerateMetafileProc callback,
                                  void* callbackData = nullptr, const DrawingObject* attributes = nullptr);
  // The source unit has no default here, unlike in the image methods, so callers must state how
  // src is measured.
  bool EnumerateMetafileSrcRectDestPoint(const Image& metafile, const PointF& dest, const RectF& src,
                                         int32_t srcUnit, EnumerateMetafileProc callback,
                                         void* callbackData = nullptr, const DrawingObject* attributes = nullptr);
  bool EnumerateMetafileSrcRectDestPointI(const Image& metafile, const Point& dest, const Rect& src,
                                          int32_t srcUnit, EnumerateMetafileProc callback,
                                          void* callbackData = nullptr, const DrawingObject* attributes = nullptr);
  bool EnumerateMetafileSrcRectDestPoints(const Image& metafile, std::vector<PointF>& dests, const RectF& src,
                                          int32_t srcUnit, EnumerateMetafileProc callback,
                                          void* callbackData = nullptr, const DrawingObject* attributes = nullptr);
  bool EnumerateMetafileSrcRectDestPointsI(const Image& metafile, std::vector<Point>& dests, const Rect& src,
                                           int32_t srcUnit, EnumerateMetafileProc callback,
                                           void* callbackData = nullptr,
                                           const DrawingObject* attributes = nullptr);
  bool EnumerateMetafileSrcRectDestRect(const Image& metafile, const RectF& dest, const RectF& src,
                                        int32_t srcUnit, EnumerateMetafileProc callback,
                                        void* callbackData = nullptr, const DrawingObject* attributes = nullptr);
  bool EnumerateMetafileSrcRectDestRectI(const Image& metafile, const Rect& dest, const Rect& src,
                                         int32_t srcUnit, EnumerateMetafileProc callback,
                                         void* callbackData = nullptr, const DrawingObject* attributes = nullptr);

  // Clipping; the combine mode defaults to replace.
  bool SetClipGraphics(const Graphics& other, int32_t combineMode = CombineModeReplace);
  // The path's fill mode decides which enclosed areas belong to the clip.
  bool SetClipPath(const GraphicsPath& path, int32_t combineMode = CombineModeReplace);
  // The rectangle goes through the transform in force at the call; later transform changes do not
  // move the clip. Example: replacing with x 0 to 100, then intersecting with 50 to 150, leaves 50
  // to 100.
  bool SetClipRect(float x, float y, float width, float height, int32_t combineMode = CombineModeReplace);
  bool SetClipRectI(int32_t x, int32_t y, int32_t width, int32_t height, int32_t combineMode = CombineModeReplace);
  bool SetClipRegion(const Region& region, int32_t combineMode = CombineModeReplace);
  // A GDI region is in device units, so the world transform does not apply to it. GDI+ copies its
  // shape, and the caller still has to delete the handle.
  bool SetClipHrgn(HRGN region, int32_t combineMode = CombineModeReplace);
  // Makes the clip infinite, which is the opposite of an empty clip, where nothing is drawn.
  bool ResetClip();
  // Moves the clip only; the world transform and what is already drawn stay in place.
  bool TranslateClip(float dx, float dy);
  bool TranslateClipI(int32_t dx, int32_t dy);
  // Copies the clip into the target's region; an empty target first gets a new one.
  bool GetClip(Region& target) const;
  // The smallest rectangle around the clip, in world coordinates; for an infinite clip it is a
  // huge rectangle, not an empty one.
  RectF GetClipBounds() const;
  Rect GetClipBoundsI() const;
  // The visible clip is the clip cut down to the surface's own bounds, so it stays finite even
  // when no clip is set.
  RectF GetVisibleClipBounds() const;
  Rect GetVisibleClipBoundsI() const;
  bool IsClipEmpty() const;
  bool IsVisibleClipEmpty() const;
  bool IsVisiblePoint(float x, float y) const;
  bool IsVisiblePointI(int32_t x, int32_t y) const;
  // True as soon as part of the rectangle is visible; it does not mean that the whole rectangle
  // is.
  bool IsVisibleRect(float x, float y, float width, float height) const;
  bool IsVisibleRectI(int32_t x, int32_t y, int32_t width, int32_t height) const;

  // Saved states and containers (GDI+'s own values, 0 on failure).
  uint32_t Save();
  // States nest: restoring one also drops those saved after it. Example: after saving A and then
  // B, restoring A makes B unusable.
  bool Restore(uint32_t state);
  uint32_t BeginContainer(const RectF& dest, const RectF& src, int32_t unit = UnitWorld);
  uint32_t BeginContainerI(const Rect& dest, const Rect& src, int32_t unit = UnitWorld);
  // Opens a container without a scaling of its own. Settings changed inside last until
  // EndContainer is called with the returned value.
  uint32_t BeginContainer2();
  // Takes the value from the matching begin call and brings back the state from before it;
  // containers opened inside that one end too.
  bool EndContainer(uint32_t state);
  // A comment record on a metafile surface.
  bool Comment(const Bytes& data);

  // Lends the handle without giving up ownership, so callers must not delete it. The cast is
  // unchecked and relies on the handle being a graphics object; null stays null.
  flat::GpGraphics* NativeGraphics() const { return static_cast<flat::GpGraphics*>(GetHandle()); }

 protected:
  // Lets base class code free the native object through Delete without knowing its type; the
  // result is dropped, so a failure is not reported to that caller.
  void ReleaseNative() override { Delete(); }
};

}  // namespace drawing
