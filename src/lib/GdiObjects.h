// Owners of GDI objects and device contexts, and of an object's selection
// into a device context.
#pragma once

#include <windows.h>

#include <memory>
#include <type_traits>

struct TGdiObjectDeleter {
  void operator()(HGDIOBJ Object) const {
    if (Object) DeleteObject(Object);
  }
};
using TGdiObject = std::unique_ptr<std::remove_pointer_t<HGDIOBJ>, TGdiObjectDeleter>;

// A device context made by CreateCompatibleDC.
struct TMemoryDCDeleter {
  void operator()(HDC DC) const {
    if (DC) DeleteDC(DC);
  }
};
using TMemoryDC = std::unique_ptr<std::remove_pointer_t<HDC>, TMemoryDCDeleter>;

// Keeps one owned object of a kind (pen, brush, bitmap) selected into a device
// context and puts back whatever it displaced when it leaves that context, so
// that an object is never deleted while selected.
class TSelectedObject {
public:
  TSelectedObject() = default;
  TSelectedObject(const TSelectedObject&) = delete;
  TSelectedObject& operator=(const TSelectedObject&) = delete;
  ~TSelectedObject() { Bind(nullptr); }

  HGDIOBJ Get() const { return FObject.get(); }

  // Leaves the current context, if any, and enters DC, which may be null.
  void Bind(HDC DC) {
    if (FDC && FDisplaced) SelectObject(FDC, FDisplaced);
    FDisplaced = nullptr;
    FDC = DC;
    if (FDC && FObject) FDisplaced = SelectObject(FDC, FObject.get());
  }

  // Selects Object in place of the one held, which is deleted once deselected.
  void Replace(TGdiObject Object) {
    if (FDC) {
      HGDIOBJ previous = SelectObject(FDC, Object.get());
      if (!FDisplaced) FDisplaced = previous;
    }
    FObject = std::move(Object);
  }

private:
  HDC FDC = nullptr;
  HGDIOBJ FDisplaced = nullptr;
  TGdiObject FObject;
};
