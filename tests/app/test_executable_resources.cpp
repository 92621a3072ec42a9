// Plenora.exe as the Windows shell reads it: version information (the
// Properties dialog, the installed-programs list) and an icon in each size
// the shell shows, each loadable as an icon of that size.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <windows.h>

namespace {

// A null module asks for the test program's own path, so the working directory does not matter:
// PLENORA_EXE_FROM_TESTS leads on from that folder. The resize cuts the buffer to the length
// returned.
std::filesystem::path executable()
{
    std::wstring self(32768, L'\0');
    self.resize(GetModuleFileNameW(nullptr, self.data(), static_cast<DWORD>(self.size())));
    return std::filesystem::path(self).parent_path() / std::filesystem::path(PLENORA_EXE_FROM_TESTS).make_preferred();
}

// Looks only in the language and code page block named in the query. Text missing there reads as
// "(none)", so a comparison fails with a readable value instead of using a null pointer.
std::wstring versionString(const std::vector<char> &info, const wchar_t *name)
{
    wchar_t *value = nullptr;
    UINT length = 0;
    const std::wstring query = std::wstring(LR"(\StringFileInfo\040904B0\)") + name;
    if (!VerQueryValueW(info.data(), query.c_str(), reinterpret_cast<void **>(&value), &length) || !value)
        return L"(none)";
    // The length counts the closing null: "Plenora" comes as 8 and 7 characters are kept. The test
    // for 0 matters because an unsigned 0 - 1 would wrap round.
    return std::wstring(value, length > 0 ? length - 1 : 0);
}

TEST(ExecutableResources, VersionInformationNamesTheProgramItsMakerAndVersion)
{
    const std::filesystem::path exe = executable();
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(exe.c_str(), &ignored);
    ASSERT_GT(size, 0U) << "no version information in " << exe.string();
    std::vector<char> info(size);
    ASSERT_TRUE(GetFileVersionInfoW(exe.c_str(), 0, size, info.data()));

    VS_FIXEDFILEINFO *fixed = nullptr;
    UINT length = 0;
    // The query hands out a pointer into info, not a copy, so info must outlive every use of
    // fixed.
    ASSERT_TRUE(VerQueryValueW(info.data(), L"\\", reinterpret_cast<void **>(&fixed), &length));
    EXPECT_EQ(fixed->dwSignature, 0xFEEF04BDU);
    // Two 16-bit numbers share each DWORD: major and minor in the first, the patch in the upper
    // half of the second.
    EXPECT_EQ(HIWORD(fixed->dwFileVersionMS), PLENORA_VERSION_MAJOR);
    EXPECT_EQ(LOWORD(fixed->dwFileVersionMS), PLENORA_VERSION_MINOR);
    EXPECT_EQ(HIWORD(fixed->dwFileVersionLS), PLENORA_VERSION_PATCH);
    EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_APP));

    EXPECT_EQ(versionString(info, L"ProductName"), L"Plenora");
    EXPECT_EQ(versionString(info, L"FileDescription"), L"Plenora");
    EXPECT_EQ(versionString(info, L"CompanyName"), L"Kestrova Software Studio");
    EXPECT_EQ(versionString(info, L"OriginalFilename"), L"Plenora.exe");
    // The empty wide literal joins the narrow version macro and makes the whole string wide.
    EXPECT_EQ(versionString(info, L"ProductVersion"), L"" PLENORA_VERSION);
    EXPECT_EQ(versionString(info, L"FileVersion"), L"" PLENORA_VERSION);
}

#pragma pack(push, 2)
// Fourteen bytes, as the resource stores it. Without the packing the compiler would pad it to 16,
// and entries[1] would be read 2 bytes too far on.
struct GroupEntry {
    BYTE width, height, colours, reserved;
    WORD planes, bitCount;
    DWORD bytes;
    WORD id;
};
struct GroupHeader {
    WORD reserved, type, count;
};
#pragma pack(pop)

// The name is the enumeration's only while it runs: kept as a copy.
BOOL CALLBACK firstName(HMODULE, LPCWSTR, LPWSTR name, LONG_PTR found)
{
    *reinterpret_cast<std::wstring *>(found) =
        IS_INTRESOURCE(name) ? L"#" + std::to_wstring(reinterpret_cast<ULONG_PTR>(name)) : std::wstring(name);
    // Ends the enumeration at the first group. EnumResourceNamesW then returns FALSE as well, so
    // the test checks the name and not that result.
    return FALSE;
}

TEST(ExecutableResources, TheIconHasEachSizeTheShellShows)
{
    const HMODULE module =
        LoadLibraryExW(executable().c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    ASSERT_NE(module, nullptr) << "cannot open " << executable().string();
    std::wstring name;
    EnumResourceNamesW(module, MAKEINTRESOURCEW(14) /* RT_GROUP_ICON */, firstName, reinterpret_cast<LONG_PTR>(&name));
    ASSERT_FALSE(name.empty()) << "no icon";
    const LPCWSTR group = name.c_str();
    const HRSRC found = FindResourceW(module, group, MAKEINTRESOURCEW(14));
    ASSERT_NE(found, nullptr);
    const auto *header = static_cast<const GroupHeader *>(LockResource(LoadResource(module, found)));
    ASSERT_NE(header, nullptr);
    const auto *entries = reinterpret_cast<const GroupEntry *>(header + 1);
    std::vector<int> sizes;
    // A BYTE cannot hold 256, so the format stores that width as 0.
    for (WORD i = 0; i < header->count; ++i)
        sizes.push_back(entries[i].width == 0 ? 256 : entries[i].width);
    // In any order: the shell picks an image by its size.
    std::sort(sizes.begin(), sizes.end());
    EXPECT_EQ(sizes, (std::vector<int>{16, 32, 48, 256}));

    // Each size loads as an icon of exactly that size, as the shell asks.
    for (const int size : {16, 32, 48, 256}) {
        const HICON icon = static_cast<HICON>(LoadImageW(module, group, IMAGE_ICON, size, size, 0));
        ASSERT_NE(icon, nullptr) << size << " px";
        ICONINFO iconInfo{};
        ASSERT_TRUE(GetIconInfo(icon, &iconInfo));
        BITMAP bitmap{};
        // An icon without colours has only a mask, which is twice the icon's height; the width is
        // right in both.
        GetObjectW(iconInfo.hbmColor ? iconInfo.hbmColor : iconInfo.hbmMask, sizeof bitmap, &bitmap);
        EXPECT_EQ(bitmap.bmWidth, size);
        // GetIconInfo makes new bitmaps that the caller must delete; destroying the icon does not
        // free them.
        if (iconInfo.hbmColor)
            DeleteObject(iconInfo.hbmColor);
        DeleteObject(iconInfo.hbmMask);
        DestroyIcon(icon);
    }
    FreeLibrary(module);
}

} // namespace
