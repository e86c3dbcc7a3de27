/*
 * Checks the resources linked into the running test program itself: the icon at three sizes, the
 * version information and the manifest. ResourceBytes reads raw bytes straight from the loaded
 * module, and the icon test compares the stored image header first and then the pixels the system
 * makes of it. The version test goes through the executable's path instead, because the version
 * functions read a file.
 */
#include "app/HushvaleAbout.h"
#include "app/res/HushvaleResources.h"
#include "lib/Application.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace {

struct TIconDeleter {
  void operator()(HICON Icon) const { DestroyIcon(Icon); }
};
using TIcon = std::unique_ptr<std::remove_pointer_t<HICON>, TIconDeleter>;

struct TBitmapDeleter {
  void operator()(HBITMAP Bitmap) const { DeleteObject(Bitmap); }
};
using TBitmap = std::unique_ptr<std::remove_pointer_t<HBITMAP>, TBitmapDeleter>;

// The bytes of one resource of this program.
std::string ResourceBytes(LPCSTR Name, LPCSTR Type) {
  // A null module stands for the executable the process was started from. A resource that is not
  // there gives an empty string, so callers assert on the size before they read the bytes.
  HRSRC found = FindResourceA(nullptr, Name, Type);
  if (!found) return std::string();
  // The pointer leads into the loaded module and needs no freeing. Passing the size keeps zero
  // bytes inside binary resources from cutting the copy short.
  const void* data = LockResource(LoadResource(nullptr, found));
  return std::string(static_cast<const char*>(data), SizeofResource(nullptr, found));
}

class IconSizeTest : public ::testing::TestWithParam<int> {};

TEST_P(IconSizeTest, IconHoldsAnImageOfItsOwnAtTheSizeIn32BitsWithAlpha) {
  const int size = GetParam();
  const std::string directory = ResourceBytes(MAKEINTRESOURCEA(IDI_HUSHVALE), RT_GROUP_ICON);
  ASSERT_FALSE(directory.empty());
  // The lookup answers with the best fit, so it gives an id even when the directory has no image
  // of this size. Only the width and height checks below prove that the size has its own image.
  const int id =
      LookupIconIdFromDirectoryEx(reinterpret_cast<PBYTE>(const_cast<char*>(directory.data())),
                                  TRUE, size, size, LR_DEFAULTCOLOR);
  ASSERT_NE(id, 0);
  const std::string image = ResourceBytes(MAKEINTRESOURCEA(id), RT_ICON);
  ASSERT_GE(image.size(), sizeof(BITMAPINFOHEADER));
  BITMAPINFOHEADER header;
  std::memcpy(&header, image.data(), sizeof header);
  EXPECT_EQ(header.biWidth, size);
  // An icon image stores its colour rows and its mask rows under one height, so the 16 pixel image
  // says 32.
  EXPECT_EQ(header.biHeight, 2 * size);
  EXPECT_EQ(header.biBitCount, 32);

  // What the system makes of it: transparent corners, an opaque drawing, and
  // edges in between.
  TIcon icon(static_cast<HICON>(LoadImageA(
      GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDI_HUSHVALE), IMAGE_ICON, size, size, 0)));
  ASSERT_NE(icon, nullptr);
  // GetIconInfo creates two bitmaps that the caller must delete, so both get an owner before the
  // next assertion can leave the test.
  ICONINFO info{};
  ASSERT_TRUE(GetIconInfo(icon.get(), &info));
  TBitmap colour(info.hbmColor);
  TBitmap mask(info.hbmMask);
  ASSERT_NE(colour, nullptr);
  BITMAPINFO format{};
  format.bmiHeader.biSize = sizeof format.bmiHeader;
  format.bmiHeader.biWidth = size;
  // A negative height asks for the rows from top to bottom, which makes pixels.front() the
  // upper-left corner.
  format.bmiHeader.biHeight = -size;
  format.bmiHeader.biPlanes = 1;
  format.bmiHeader.biBitCount = 32;
  format.bmiHeader.biCompression = BI_RGB;
  std::vector<DWORD> pixels(static_cast<size_t>(size) * size);
  HDC screen = GetDC(nullptr);
  const int rows = GetDIBits(screen, colour.get(), 0, size, pixels.data(), &format, DIB_RGB_COLORS);
  ReleaseDC(nullptr, screen);
  ASSERT_EQ(rows, size);
  int transparent = 0, opaque = 0, partial = 0;
  for (DWORD pixel : pixels) {
    // Alpha is the top byte of a 32-bit pixel: 0xFF000000 gives 255, opaque.
    const DWORD alpha = pixel >> 24;
    transparent += alpha == 0;
    opaque += alpha == 255;
    partial += alpha > 0 && alpha < 255;
  }
  EXPECT_EQ(pixels.front() >> 24, 0u);
  EXPECT_GT(transparent, 0);
  EXPECT_GT(opaque, 0);
  EXPECT_GT(partial, 0);
}

INSTANTIATE_TEST_SUITE_P(Sizes, IconSizeTest, ::testing::Values(16, 32, 48));

std::string VersionString(const std::vector<char>& Info, const char* Name) {
  void* value = nullptr;
  UINT length = 0;
  const std::string path = std::string("\\StringFileInfo\\040904B0\\") + Name;
  // A missing or empty entry gives a text that matches none of the expected values, so the failure
  // message shows what happened.
  if (!VerQueryValueA(Info.data(), path.c_str(), &value, &length) || length == 0) return "(none)";
  return std::string(static_cast<const char*>(value));
}

TEST(ResourcesTest, VersionInformationNamesTheProductItsMakerAndVersion) {
  const std::string exe = Application->ExeName();
  DWORD ignored = 0;
  const DWORD size = GetFileVersionInfoSizeA(exe.c_str(), &ignored);
  ASSERT_GT(size, 0u);
  std::vector<char> info(size);
  ASSERT_TRUE(GetFileVersionInfoA(exe.c_str(), 0, size, info.data()));

  // This will point into info's buffer, so info has to outlive it.
  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT length = 0;
  ASSERT_TRUE(VerQueryValueA(info.data(), "\\", reinterpret_cast<void**>(&fixed), &length));
  // The major number sits in the high word: MAKELONG(0, 1) is 0x00010000, version 1.0.
  EXPECT_EQ(fixed->dwFileVersionMS, MAKELONG(0, 1));
  EXPECT_EQ(fixed->dwFileVersionLS, 0u);
  EXPECT_EQ(fixed->dwProductVersionMS, MAKELONG(0, 1));

  EXPECT_EQ(VersionString(info, "ProductName"), "Hushvale");
  EXPECT_EQ(VersionString(info, "CompanyName"), HushvaleMaker);
  EXPECT_EQ(VersionString(info, "ProductVersion"), "1.0.0");
  EXPECT_EQ(VersionString(info, "FileVersion"), "1.0.0");
}

TEST(ResourcesTest, ManifestAsksForCommonControls6AsInvokerOnWindows7To11) {
  // Windows takes the manifest of a program from the resource with id 1.
  const std::string manifest =
      ResourceBytes(MAKEINTRESOURCEA(1), RT_MANIFEST);
  ASSERT_FALSE(manifest.empty());
  // The texts are searched literally, so even another spacing or attribute order in the manifest
  // fails here.
  for (const char* wanted :
       {"name=\"Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\"", "level=\"asInvoker\"",
        "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}", "{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}",
        "{1f676c76-80e1-4239-95bb-83d0f6d0da78}", "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"})
    EXPECT_NE(manifest.find(wanted), std::string::npos) << wanted;
  EXPECT_EQ(manifest.find("dpiAware"), std::string::npos);
  EXPECT_EQ(manifest.find("dpiAwareness"), std::string::npos);
}

}  // namespace
