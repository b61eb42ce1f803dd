// Graphics: creation, rendering settings, transforms, clipping, saved states.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "drawing/graphics.h"
#include "drawing/graphics_path.h"
#include "drawing/image.h"
#include "drawing/region.h"
#include "gdiplus_test_env.h"

namespace {

using namespace drawing;
using drawingtest::Canvas;
using drawingtest::NativeMatrix;

// TransformPoints takes the destination space first and the source space second, so kDeviceSpace
// followed by kWorldSpace maps world coordinates to device coordinates.
constexpr int32_t kWorldSpace = 0;
constexpr int32_t kDeviceSpace = 2;
constexpr ARGB kWhite = 0xFFFFFFFF;
constexpr ARGB kRed = 0xFFFF0000;

// Maps one point through the current world-to-device transform. TransformPoints changes a vector
// in place, so the point is wrapped in a vector of one and read back. A failed call is recorded
// but does not stop the test, which goes on with whatever the vector then holds.
PointF Transformed(Graphics& graphics, PointF point) {
  std::vector<PointF> points = {point};
  EXPECT_TRUE(graphics.TransformPoints(kDeviceSpace, kWorldSpace, points));
  return points[0];
}

// Allows 1e-3 of error because rotations in float are not exact: the cosine of 90 degrees does not
// come out as a true zero. Each message adds the other coordinate, so one failure shows the whole
// point.
void ExpectPoint(PointF actual, float x, float y) {
  EXPECT_NEAR(actual.X, x, 1e-3) << "y " << actual.Y;
  EXPECT_NEAR(actual.Y, y, 1e-3) << "x " << actual.X;
}

// A 32-bpp DIB selected into a memory DC.
class DibSurface {
 public:
  DibSurface(int width, int height) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    // A negative height makes the DIB top-down: row 0 comes first in memory, which Pixel relies on
    // when it indexes with y * width_ + x. At 32 bits a pixel the rows need no padding either.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    dc_ = CreateCompatibleDC(nullptr);
    // The section gives GDI and the test the same memory. bits_ points straight at the pixels, so
    // drawing can be checked without copying the bitmap out.
    bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, reinterpret_cast<void**>(&bits_), nullptr, 0);
    // The bitmap that was selected before is kept so that the destructor can put it back.
    old_ = SelectObject(dc_, bitmap_);
    width_ = width;
  }
  // The order matters: a bitmap cannot be deleted while it is selected into a DC, so the old one
  // goes back first.
  ~DibSurface() {
    SelectObject(dc_, old_);
    DeleteObject(bitmap_);
    DeleteDC(dc_);
  }
  HDC dc() const { return dc_; }
  // GDI may batch drawing calls, and a direct read of the memory would miss those still waiting,
  // hence the flush before each read. Coordinates are not checked and must lie inside the surface.
  uint32_t Pixel(int x, int y) const {
    GdiFlush();
    return bits_[y * width_ + x];
  }

 private:
  HDC dc_;
  HBITMAP bitmap_;
  HGDIOBJ old_;
  // The memory belongs to bitmap_ and is valid only until that is deleted.
  uint32_t* bits_ = nullptr;
  int width_;
};

// Runs both CreateFromHDC overloads through the same steps: draw, read the pixels from the DIB,
// borrow the DC, give it back and delete.
TEST(GraphicsCreateTest, OnADeviceContextWithAndWithoutADevice) {
  for (bool with_device : {false, true}) {
    DibSurface surface(8, 8);
    // Declared after the surface, so on an early exit it is destroyed before the DC it draws on.
    Graphics graphics;
    bool created = with_device ? graphics.CreateFromHDC(surface.dc(), HANDLE{nullptr})
                               : graphics.CreateFromHDC(surface.dc());
    ASSERT_TRUE(created) << with_device;
    ASSERT_TRUE(graphics.Clear(0xFF00FF00));
    // Finishes drawing that GDI+ may still hold back, because the next check reads the bitmap
    // memory directly.
    graphics.Flush(1);
    // The mask drops the top byte and compares the colour alone: 0xFF00FF00 leaves 0x00FF00.
    EXPECT_EQ(surface.Pixel(3, 3) & 0xFFFFFF, 0x00FF00u) << with_device;
    HDC dc = graphics.GetDC();
    EXPECT_NE(dc, nullptr);
    // GDI+ keeps the graphics busy while its DC is lent out, so the DC has to be returned before
    // Delete.
    EXPECT_TRUE(graphics.ReleaseDC(dc));
    EXPECT_TRUE(graphics.Delete());
    EXPECT_EQ(graphics.GetHandle(), nullptr);
  }
}

TEST(GraphicsCreateTest, OnAWindowWithAndWithoutColourManagement) {
  // STATIC is a system window class, so nothing has to be registered first. The window is never
  // shown.
  HWND window = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 40, 30, nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(window, nullptr);
  for (bool icm : {false, true}) {
    // Scoped to the loop body, so each graphics is gone before its window is destroyed.
    Graphics graphics;
    EXPECT_TRUE(graphics.CreateFromHWND(window, icm)) << icm;
    EXPECT_GT(graphics.GetDpiX(), 0.0f);
    EXPECT_GT(graphics.GetDpiY(), 0.0f);
  }
  DestroyWindow(window);
}

TEST(GraphicsCreateTest, EmptyImageOrSurfaceFails) {
  Image empty;
  Graphics graphics;
  // The image holds no picture, so creation fails and the graphics keeps a null handle. The calls
  // below then run on that empty object and must give harmless results: a null DC, false or a zero
  // rectangle.
  EXPECT_FALSE(graphics.CreateFromImage(empty));
  EXPECT_EQ(LastStatus(), InvalidParameter);
  EXPECT_EQ(graphics.GetHandle(), nullptr);
  EXPECT_EQ(graphics.GetDC(), nullptr);
  EXPECT_FALSE(graphics.Clear(kRed));
  EXPECT_EQ(LastStatus(), InvalidParameter);
  RectF bounds = graphics.GetClipBounds();
  EXPECT_EQ(bounds.X, 0.0f);
  EXPECT_EQ(bounds.Width, 0.0f);
  // False has two meanings here, a clip that is not empty and a call that failed. Only the status
  // tells them apart.
  EXPECT_FALSE(graphics.IsVisibleClipEmpty());
  EXPECT_EQ(LastStatus(), InvalidParameter);
  // WrongState is planted as a marker. Delete on an empty graphics returns false without recording
  // a status, so the marker must survive.
  SetLastStatus(WrongState);
  EXPECT_FALSE(graphics.Delete());
  EXPECT_EQ(LastStatus(), WrongState);
}

// Covers both directions: a good flush must not hide the earlier InvalidParameter, and a flush on
// an empty graphics must not replace the earlier Ok.
TEST(GraphicsCreateTest, FlushKeepsTheStatusOfTheCallBefore) {
  Canvas canvas(4, 4);
  Graphics empty;
  EXPECT_FALSE(empty.SetSmoothingMode(4));
  canvas.graphics().Flush();
  EXPECT_EQ(LastStatus(), InvalidParameter);
  EXPECT_TRUE(canvas.graphics().Clear(kRed));
  empty.Flush(1);
  EXPECT_EQ(LastStatus(), Ok);
}

TEST(GraphicsSettingsTest, SettersAreReadBack) {
  Canvas canvas(4, 4);
  Graphics& g = canvas.graphics();
  // Pairs a setter with its getter under one signature, so a single loop can check settings with
  // different methods. The name only serves the failure messages.
  struct Setting {
    const char* name;
    std::function<bool(int32_t)> set;
    std::function<int32_t()> get;
    int32_t value;
  };
  // The lambdas hold g by reference, so the table must not outlive the canvas. The text contrast
  // getter is cast to fit the shared int32_t signature.
  const Setting settings[] = {
      {"compositing mode", [&](int32_t v) { return g.SetCompositingMode(v); }, [&] { return g.GetCompositingMode(); }, 1},
      {"compositing quality", [&](int32_t v) { return g.SetCompositingQuality(v); },
       [&] { return g.GetCompositingQuality(); }, 2},
      {"text rendering hint", [&](int32_t v) { return g.SetTextRenderingHint(v); },
       [&] { return g.GetTextRenderingHint(); }, 4},
      {"text contrast", [&](int32_t v) { return g.SetTextContrast(v); },
       [&] { return static_cast<int32_t>(g.GetTextContrast()); }, 6},
      {"interpolation", [&](int32_t v) { return g.SetInterpolationMode(v); }, [&] { return g.GetInterpolationMode(); },
       7},
      {"smoothing", [&](int32_t v) { return g.SetSmoothingMode(v); }, [&] { return g.GetSmoothingMode(); }, 4},
      {"pixel offset", [&](int32_t v) { return g.SetPixelOffsetMode(v); }, [&] { return g.GetPixelOffsetMode(); }, 3},
      {"page unit", [&](int32_t v) { return g.SetPageUnit(v); }, [&] { return g.GetPageUnit(); }, UnitPixel},
  };
  for (const Setting& s : settings) {
    EXPECT_TRUE(s.set(s.value)) << s.name;
    EXPECT_EQ(s.get(), s.value) << s.name;
  }
  EXPECT_TRUE(g.SetPageScale(2.5f));
  // An exact comparison works because 2.5 has an exact float form.
  EXPECT_EQ(g.GetPageScale(), 2.5f);
  EXPECT_TRUE(g.SetRenderingOrigin(3, 7));
  int32_t x = 0, y = 0;
  EXPECT_TRUE(g.GetRenderingOrigin(x, y));
  EXPECT_EQ(x, 3);
  EXPECT_EQ(y, 7);
}

TEST(GraphicsTransformTest, ScaleAtAndRotateAtKeepTheCentre) {
  for (int32_t order : {MatrixOrderPrepend, MatrixOrderAppend}) {
    // A new canvas for each order starts from the identity transform, where prepend and append
    // give the same result.
    Canvas canvas(4, 4);
    ASSERT_TRUE(canvas.graphics().ScaleAt(2, 2, PointF{10, 10}, order));
    ExpectPoint(Transformed(canvas.graphics(), {10, 10}), 10, 10);
    // One unit right of the centre becomes two: 10 + 2 * (11 - 10) = 12.
    ExpectPoint(Transformed(canvas.graphics(), {11, 10}), 12, 10);
  }
  Canvas canvas(4, 4);
  ASSERT_TRUE(canvas.graphics().RotateAt(90, PointF{5, 5}));
  // Device y grows downwards, so a positive angle turns clockwise on screen: the offset (1, 0)
  // from the centre becomes (0, 1), and (6, 5) lands on (5, 6).
  ExpectPoint(Transformed(canvas.graphics(), {6, 5}), 5, 6);
  ExpectPoint(Transformed(canvas.graphics(), {5, 5}), 5, 5);
}

TEST(GraphicsTransformTest, OrderDecidesWhetherTheOldTransformComesFirst) {
  // With a translation by (100, 0) in place: prepend scales the drawing before it
  // is moved, append moves it first and scales about the centre afterwards.
  struct Case {
    int32_t order;
    float x;
  };
  // For x = 11, prepend gives 10 + 2 * 1 = 12 and then 12 + 100 = 112. Append first gives 111 and
  // then 10 + 2 * 101 = 212.
  for (const Case& c : {Case{MatrixOrderPrepend, 112}, Case{MatrixOrderAppend, 212}}) {
    Canvas canvas(4, 4);
    ASSERT_TRUE(canvas.graphics().TranslateWorldTransform(100, 0));
    ASSERT_TRUE(canvas.graphics().ScaleAt(2, 2, PointF{10, 10}, c.order));
    ExpectPoint(Transformed(canvas.graphics(), {11, 10}), c.x, 10);
  }
}

TEST(GraphicsTransformTest, TransformPointsWritesBackAndRejectsAnEmptyArray) {
  Canvas canvas(4, 4);
  Graphics& g = canvas.graphics();
  // The two factors differ so that swapped axes would show: (1, 1) must become (3, 2).
  ASSERT_TRUE(g.ScaleWorldTransform(3, 2));
  std::vector<PointF> points = {{1, 1}, {2, 3}, {-1, 0}};
  ASSERT_TRUE(g.TransformPoints(kDeviceSpace, kWorldSpace, points));
  ExpectPoint(points[0], 3, 2);
  ExpectPoint(points[1], 6, 6);
  ExpectPoint(points[2], -3, 0);
  std::vector<Point> integers = {{2, 2}};
  ASSERT_TRUE(g.TransformPointsI(kDeviceSpace, kWorldSpace, integers));
  EXPECT_EQ(integers[0].X, 6);
  EXPECT_EQ(integers[0].Y, 4);
  // An empty array counts as a bad argument, not as a call with nothing to do, so callers must
  // handle that case themselves.
  std::vector<PointF> none;
  EXPECT_FALSE(g.TransformPoints(kDeviceSpace, kWorldSpace, none));
  EXPECT_EQ(LastStatus(), InvalidParameter);
}

TEST(GraphicsTransformTest, MatricesGoInAndComeOut) {
  Canvas canvas(4, 4);
  Graphics& g = canvas.graphics();
  NativeMatrix shift(1, 0, 0, 1, 5, 7);
  ASSERT_TRUE(g.SetWorldTransform(shift));
  NativeMatrix doubling(2, 0, 0, 2, 0, 0);
  // Append applies the doubling after the shift, so the translation doubles too, from (5, 7) to
  // (10, 14). With prepend it would stay (5, 7).
  ASSERT_TRUE(g.MultiplyWorldTransform(doubling, MatrixOrderAppend));
  NativeMatrix read;
  ASSERT_TRUE(g.GetWorldTransform(read));
  float m[6];
  // The elements come in GDI+ order: index 0 is the horizontal scale, and 4 and 5 are the x and y
  // translation.
  ASSERT_TRUE(read.Elements(m));
  EXPECT_EQ(m[0], 2.0f);
  EXPECT_EQ(m[4], 10.0f);
  EXPECT_EQ(m[5], 14.0f);
  // Adds a rotation on top of the scale and shift, so the reset has every kind of change to clear
  // before (1, 2) maps to itself.
  ASSERT_TRUE(g.RotateWorldTransform(90));
  ASSERT_TRUE(g.ResetWorldTransform());
  ExpectPoint(Transformed(g, {1, 2}), 1, 2);
}

TEST(GraphicsTransformTest, NearestColourIsLeftInTheCallersVariable) {
  Canvas canvas(4, 4);
  // The argument is both input and output, so the colour has to be a variable and is checked again
  // after the call.
  ARGB color = 0xFF123456;
  EXPECT_EQ(canvas.graphics().GetNearestColor(color), 0xFF123456u);
  EXPECT_EQ(color, 0xFF123456u);
}

TEST(GraphicsStateTest, SaveRestoreAndContainers) {
  Canvas canvas(4, 4);
  Graphics& g = canvas.graphics();
  ASSERT_TRUE(g.TranslateWorldTransform(10, 0));
  uint32_t state = g.Save();
  ASSERT_TRUE(g.TranslateWorldTransform(0, 50));
  ExpectPoint(Transformed(g, {0, 0}), 10, 50);
  // Restoring drops the move by 50 made since Save but keeps the move by 10 made before it.
  ASSERT_TRUE(g.Restore(state));
  ExpectPoint(Transformed(g, {0, 0}), 10, 0);

  // The container maps the 10-unit source onto the 20-unit destination, a factor of 2 inside the
  // outer shift by 10. So (5, 5) goes to 5 * 2 + 10 = 20 and 5 * 2 = 10.
  uint32_t container = g.BeginContainer(RectF{0, 0, 20, 20}, RectF{0, 0, 10, 10}, UnitPixel);
  EXPECT_EQ(LastStatus(), Ok);
  ExpectPoint(Transformed(g, {5, 5}), 20, 10);
  ASSERT_TRUE(g.EndContainer(container));
  uint32_t plain = g.BeginContainer2();
  ASSERT_TRUE(g.ScaleWorldTransform(4, 4));
  ASSERT_TRUE(g.EndContainer(plain));
  // The scale by 4 was made inside the container and ends with it, which leaves only the outer
  // shift: 1 + 10 = 11.
  ExpectPoint(Transformed(g, {1, 1}), 11, 1);
  uint32_t integer = g.BeginContainerI(Rect{0, 0, 30, 30}, Rect{0, 0, 10, 10}, UnitPixel);
  // Here the factor is 30 / 10 = 3, so x becomes 1 * 3 + 10 = 13 and y becomes 3.
  ExpectPoint(Transformed(g, {1, 1}), 13, 3);
  EXPECT_TRUE(g.EndContainer(integer));
}

// Which of four probe points a clip lets through: (5,5) in A only, (15,15) in
// both, (25,25) in B only, (35,35) in neither, for A = (0,0,20,20) and
// B = (10,10,20,20).
std::vector<bool> ClipProbe(Canvas& canvas) {
  // Clear respects the clip, so red lands only where the clip lets it through. The canvas must not
  // be red beforehand, or blocked points would count as open.
  canvas.graphics().Clear(kRed);
  std::vector<bool> through;
  for (int p : {5, 15, 25, 35}) through.push_back(canvas.Pixel(p, p) == kRed);
  return through;
}

TEST(GraphicsClipTest, CombineModesOfRectangles) {
  struct Case {
    int32_t mode;
    std::vector<bool> through;
  };
  // The flags follow the probe order. Exclude keeps A without B, so only (5,5) passes; complement
  // keeps B without A, so only (25,25) does.
  const Case cases[] = {
      {CombineModeReplace, {false, true, true, false}},  {CombineModeIntersect, {false, true, false, false}},
      {CombineModeUnion, {true, true, true, false}},     {CombineModeXor, {true, false, true, false}},
      {CombineModeExclude, {true, false, false, false}}, {CombineModeComplement, {false, false, true, false}},
  };
  for (const Case& c : cases) {
    Canvas canvas(40, 40, kWhite);
    // Sets A as the starting clip; the next call combines B with it in the mode under test.
    ASSERT_TRUE(canvas.graphics().SetClipRectI(0, 0, 20, 20));
    ASSERT_TRUE(canvas.graphics().SetClipRect(10, 10, 20, 20, c.mode));
    EXPECT_EQ(ClipProbe(canvas), c.through) << "mode " << c.mode;
  }
}

TEST(GraphicsClipTest, ClipFromAGdiRegionAnotherSurfaceARegionAndAPath) {
  Canvas other(40, 40);
  ASSERT_TRUE(other.graphics().SetClipRectI(10, 10, 20, 20));

  Region region;
  ASSERT_TRUE(region.CreateRect(RectF{10, 10, 20, 20}));
  GraphicsPath path;
  ASSERT_TRUE(path.Create());
  ASSERT_TRUE(path.AddRectangle(10, 10, 20, 20));

  // CreateRectRgn takes two corners, not a size, so 10 to 30 is the same square as (10, 10, 20,
  // 20) above.
  HRGN gdi_region = CreateRectRgn(10, 10, 30, 30);
  // The lambdas refer to the region, path and other canvas by reference, so these must live until
  // the loop has ended.
  const std::function<bool(Graphics&)> setters[] = {
      [&](Graphics& g) { return g.SetClipHrgn(gdi_region); },
      [&](Graphics& g) { return g.SetClipGraphics(other.graphics()); },
      [&](Graphics& g) { return g.SetClipRegion(region); },
      [&](Graphics& g) { return g.SetClipPath(path); },
  };
  for (const auto& set : setters) {
    Canvas canvas(40, 40, kWhite);
    ASSERT_TRUE(set(canvas.graphics()));
    EXPECT_EQ(ClipProbe(canvas), (std::vector<bool>{false, true, true, false}));
  }
  // The test still owns the GDI region and frees it after the last setter has run.
  DeleteObject(gdi_region);
}

TEST(GraphicsClipTest, BoundsVisibilityAndTranslation) {
  Canvas canvas(40, 40);
  Graphics& g = canvas.graphics();
  // A new graphics has an unlimited clip, which is the opposite of an empty one.
  EXPECT_FALSE(g.IsClipEmpty());
  ASSERT_TRUE(g.SetClipRectI(5, 6, 10, 12));
  Rect bounds = g.GetClipBoundsI();
  EXPECT_EQ(bounds.X, 5);
  EXPECT_EQ(bounds.Y, 6);
  EXPECT_EQ(bounds.Width, 10);
  EXPECT_EQ(bounds.Height, 12);
  RectF visible = g.GetVisibleClipBounds();
  EXPECT_EQ(visible.X, 5.0f);
  EXPECT_EQ(visible.Height, 12.0f);
  EXPECT_TRUE(g.IsVisiblePoint(6, 7));
  // The clip spans x 5 to 15 and y 6 to 18 with the far edges left out, so (14, 17) is its last
  // pixel.
  EXPECT_TRUE(g.IsVisiblePointI(14, 17));
  EXPECT_FALSE(g.IsVisiblePointI(16, 7));
  // A false answer about visibility is a result, not an error, and leaves the status at Ok.
  EXPECT_EQ(LastStatus(), Ok);
  // Overlap is enough: this rectangle ends at (6, 7) and shares just the pixel (5, 6) with the
  // clip.
  EXPECT_TRUE(g.IsVisibleRect(0, 0, 6, 7));
  EXPECT_FALSE(g.IsVisibleRectI(20, 20, 5, 5));

  // Translation moves the clip from where it stands: 5 + 10 = 15, then 15 - 15 = 0.
  ASSERT_TRUE(g.TranslateClipI(10, 0));
  EXPECT_EQ(g.GetClipBounds().X, 15.0f);
  ASSERT_TRUE(g.TranslateClip(-15, 0));
  EXPECT_EQ(g.GetClipBounds().X, 0.0f);

  // The clip now covers x 0 to 10 and y 6 to 18, so it shares nothing with a square at (30, 30)
  // and the intersection is empty.
  ASSERT_TRUE(g.SetClipRectI(30, 30, 5, 5, CombineModeIntersect));
  EXPECT_TRUE(g.IsClipEmpty());
  EXPECT_TRUE(g.IsVisibleClipEmpty());
  ASSERT_TRUE(g.ResetClip());
  EXPECT_FALSE(g.IsClipEmpty());
  // The reset clip is unlimited again, so the visible part is bounded by the canvas width of 40.
  EXPECT_EQ(g.GetVisibleClipBoundsI().Width, 40);
}

TEST(GraphicsClipTest, GetClipFillsAnEmptyOrAHeldRegion) {
  Canvas canvas(40, 40);
  ASSERT_TRUE(canvas.graphics().SetClipRectI(2, 3, 4, 5));
  Region empty;
  // GetClip creates the native region itself when the target holds none.
  ASSERT_TRUE(canvas.graphics().GetClip(empty));
  ASSERT_NE(empty.GetHandle(), nullptr);
  Region held;
  ASSERT_TRUE(held.Create());
  void* handle = held.GetHandle();
  ASSERT_TRUE(canvas.graphics().GetClip(held));
  // A region that already exists is filled in place, so its handle must not change.
  EXPECT_EQ(held.GetHandle(), handle);
  // The clip spans x 2 to 6 and y 3 to 8, so (3, 4) is inside and (7, 4) lies past the right edge.
  for (Region* region : {&empty, &held}) {
    EXPECT_TRUE(region->IsVisiblePoint(PointF{3, 4}, &canvas.graphics()));
    EXPECT_FALSE(region->IsVisiblePoint(PointF{7, 4}, &canvas.graphics()));
  }
  Graphics nothing;
  Region target;
  // A failed call must not leave a newly created region behind in the target.
  EXPECT_FALSE(nothing.GetClip(target));
  EXPECT_EQ(target.GetHandle(), nullptr);
}

}  // namespace
