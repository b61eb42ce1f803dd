// The common base of the drawing classes and the conventions they share: the
// GDI+ status kept in LastStatus, the coordinate records laid out as GDI+'s own,
// ARGB colours and the text conversion at the GDI+ boundary.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace drawing {

// The GDI+ status values.
enum Status : int32_t {
  Ok = 0,
  GenericError = 1,
  InvalidParameter = 2,
  OutOfMemory = 3,
  ObjectBusy = 4,
  InsufficientBuffer = 5,
  NotImplemented = 6,
  Win32Error = 7,
  WrongState = 8,
  Aborted = 9,
  FileNotFound = 10,
  ValueOverflow = 11,
  AccessDenied = 12,
  UnknownImageFormat = 13,
  FontFamilyNotFound = 14,
  FontStyleNotFound = 15,
  NotTrueTypeFont = 16,
  UnsupportedGdiplusVersion = 17,
  GdiplusNotInitialized = 18,
  PropertyNotFound = 19,
  PropertyNotSupported = 20,
  ProfileNotFound = 21,
};

// GDI+ enumerations that several classes take (GDI+'s own values).
enum Unit : int32_t {
  UnitWorld = 0,
  UnitDisplay = 1,
  UnitPixel = 2,
  UnitPoint = 3,
  UnitInch = 4,
  UnitDocument = 5,
  UnitMillimeter = 6,
};
enum MatrixOrder : int32_t { MatrixOrderPrepend = 0, MatrixOrderAppend = 1 };
enum CombineMode : int32_t {
  CombineModeReplace = 0,
  CombineModeIntersect = 1,
  CombineModeUnion = 2,
  CombineModeXor = 3,
  CombineModeExclude = 4,
  CombineModeComplement = 5,
};
enum FillMode : int32_t { FillModeAlternate = 0, FillModeWinding = 1 };

// A colour with alpha in the top byte: 0xAARRGGBB.
using ARGB = uint32_t;
// A byte array; also UTF-16LE text where a method says so.
using Bytes = std::vector<uint8_t>;

struct Point {
  int32_t X;
  int32_t Y;
};
struct PointF {
  float X;
  float Y;
};
struct Rect {
  int32_t X;
  int32_t Y;
  int32_t Width;
  int32_t Height;
};
struct RectF {
  float X;
  float Y;
  float Width;
  float Height;
};
struct SizeF {
  float Width;
  float Height;
};
static_assert(sizeof(Point) == 8 && sizeof(PointF) == 8, "GDI+ point layout");
static_assert(sizeof(Rect) == 16 && sizeof(RectF) == 16, "GDI+ rectangle layout");
static_assert(sizeof(SizeF) == 8, "GDI+ size layout");

// The status of the most recent flat call made by any drawing-class method, on
// any thread. Starts at Ok.
Status LastStatus();
void SetLastStatus(Status status);

// Stores the status of one flat call and tells whether it was Ok. The result is
// taken from the call's own status, never read back from LastStatus.
inline bool KeepStatus(Status status) {
  SetLastStatus(status);
  return status == Ok;
}

// A code-page text as UTF-16 with its terminating zero unit. An absent text
// (null) gives an empty buffer, which WideArg() turns into a null string; the
// empty text gives one zero unit.
std::vector<wchar_t> AnsiToWide(const char* text);
// A zero-terminated UTF-16 text as code-page text (the ANSI code page, the one
// AnsiToWide reads). Null gives the empty text.
std::string WideToAnsi(const wchar_t* text);

// The pointer handed to GDI+ for a converted text: null for an empty buffer.
inline const wchar_t* WideArg(const std::vector<wchar_t>& text) {
  return text.empty() ? nullptr : text.data();
}
// Length in UTF-16 units up to the first zero unit; 0 for null.
int WideLength(const wchar_t* text);

// The buffer and count handed to GDI+ for an array: null and 0 when it is empty.
template <class T>
T* ArrayArg(std::vector<T>& items) {
  return items.empty() ? nullptr : items.data();
}
template <class T>
const T* ArrayArg(const std::vector<T>& items) {
  return items.empty() ? nullptr : items.data();
}
template <class T>
int32_t CountArg(const std::vector<T>& items) {
  return static_cast<int32_t>(items.size());
}

// One native GDI+ object. GetHandle gives it to GDI+ (0: the object holds
// nothing); the class's own typed accessor casts the same handle.
//
// Copies share the native object: it is deleted once, by whichever Delete or
// Dispose comes first (every copy is empty afterwards) or, failing that, when the
// last copy is destroyed. SetHandle and the creating methods re-point only the
// object they are called on and leave a native object it held alone.
class DrawingObject {
 public:
  virtual ~DrawingObject();

  void* GetHandle() const { return share_ ? share_->handle : nullptr; }
  void SetHandle(void* handle);

  // Memory blocks from GdipAlloc and back to GdipFree.
  static void* Alloc(size_t size);
  static void Free(void* block);

 protected:
  DrawingObject() = default;
  DrawingObject(const DrawingObject& other);
  DrawingObject& operator=(const DrawingObject& other);

  // Called by SetHandle after the handle changed.
  virtual void OnHandleChanged(void* handle);

  // Deletes the native object (the class's Delete or Dispose). Called when the
  // last copy holding it goes and when an assignment replaces it.
  virtual void ReleaseNative() {}

  // For the destructor of every concrete class: releases the native object when
  // no other copy holds it. Destructors cannot reach ReleaseNative through the
  // base, so each class calls this from its own.
  void DestroyNative();

  // For Delete and Dispose: the native object is gone; this object and every
  // copy of it become empty.
  void ForgetNative();

 private:
  struct Share {
    void* handle;
    long holders;
  };
  void Leave();

  Share* share_ = nullptr;
};

}  // namespace drawing
