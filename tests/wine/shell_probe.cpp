// What the Windows desktop shows, read through the system's own calls, for
// the tests that drive the packages under Wine. Output is UTF-8.
//
//   shell_probe windows           every visible top-level window: "window\tTITLE",
//                                 then "\tCLASS\tTEXT" for each visible control
//                                 (the installer's pages are native dialogs)
//   shell_probe link FILE.lnk     a shortcut as the Start menu reads it:
//                                 "target\t...", "description\t...", "icon\t...\t INDEX"
//   shell_probe icons FILE        how many icons the shell finds in FILE
//   shell_probe capture X Y W H OUT.ppm
//                                 the screen's pixels in that rectangle, as
//                                 a binary PPM
#include <cstdio>
#include <string>
#include <vector>

#include <windows.h>

#include <objbase.h>
#include <shellapi.h>
#include <shlobj.h>

namespace {

std::string utf8(const std::wstring &text)
{
    const int size =
        WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), size, nullptr, nullptr);
    return out;
}

// One line per control: line breaks inside a text are shown as "\n".
std::string oneLine(const std::string &text)
{
    std::string out;
    for (char c : text) {
        if (c == '\n')
            out += "\\n";
        else if (c != '\r')
            out += c;
    }
    return out;
}

std::string textOf(HWND window)
{
    // WM_GETTEXT, unlike GetWindowText, reads controls of other processes; a
    // window that does not answer within a second counts as empty.
    constexpr UINT flags = SMTO_ABORTIFHUNG | SMTO_BLOCK;
    DWORD_PTR length = 0;
    if (!SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, flags, 1000, &length))
        return {};
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    DWORD_PTR got = 0;
    if (!SendMessageTimeoutW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()), flags, 1000, &got))
        return {};
    text.resize(static_cast<std::size_t>(got));
    return oneLine(utf8(text));
}

std::string classOf(HWND window)
{
    wchar_t name[256] = {};
    const int length = GetClassNameW(window, name, 256);
    return utf8(std::wstring(name, static_cast<std::size_t>(length)));
}

BOOL CALLBACK printControl(HWND control, LPARAM)
{
    if (IsWindowVisible(control))
        std::printf("\t%s\t%s\n", classOf(control).c_str(), textOf(control).c_str());
    return TRUE;
}

BOOL CALLBACK printWindow(HWND window, LPARAM)
{
    if (!IsWindowVisible(window))
        return TRUE;
    std::printf("window\t%s\n", textOf(window).c_str());
    EnumChildWindows(window, printControl, 0);
    return TRUE;
}

int printLink(const wchar_t *path)
{
    if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)))
        return 1;
    IShellLinkW *link = nullptr;
    IPersistFile *file = nullptr;
    int status = 1;
    if (SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                   reinterpret_cast<void **>(&link))) &&
        SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void **>(&file))) &&
        SUCCEEDED(file->Load(path, STGM_READ))) {
        std::wstring target(MAX_PATH * 4, L'\0');
        std::wstring description(INFOTIPSIZE, L'\0');
        std::wstring icon(MAX_PATH * 4, L'\0');
        int index = 0;
        if (SUCCEEDED(link->GetPath(target.data(), static_cast<int>(target.size()), nullptr, SLGP_RAWPATH)) &&
            SUCCEEDED(link->GetDescription(description.data(), static_cast<int>(description.size()))) &&
            SUCCEEDED(link->GetIconLocation(icon.data(), static_cast<int>(icon.size()), &index))) {
            std::printf("target\t%s\n", utf8(target.c_str()).c_str());
            std::printf("description\t%s\n", utf8(description.c_str()).c_str());
            std::printf("icon\t%s\t%d\n", utf8(icon.c_str()).c_str(), index);
            status = 0;
        }
    }
    if (file)
        file->Release();
    if (link)
        link->Release();
    CoUninitialize();
    return status;
}

int capture(int x, int y, int width, int height, const wchar_t *out)
{
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height; // top row first
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void *bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    int status = 1;
    if (bitmap && bits) {
        HGDIOBJ old = SelectObject(memory, bitmap);
        if (BitBlt(memory, 0, 0, width, height, screen, x, y, SRCCOPY)) {
            GdiFlush();
            const auto *pixels = static_cast<const unsigned char *>(bits);
            std::vector<unsigned char> rgb;
            rgb.reserve(static_cast<std::size_t>(width) * height * 3);
            for (std::size_t i = 0; i < static_cast<std::size_t>(width) * height; ++i) {
                rgb.push_back(pixels[i * 4 + 2]);
                rgb.push_back(pixels[i * 4 + 1]);
                rgb.push_back(pixels[i * 4]);
            }
            if (FILE *file = _wfopen(out, L"wb")) {
                std::fprintf(file, "P6\n%d %d\n255\n", width, height);
                const bool written = std::fwrite(rgb.data(), 1, rgb.size(), file) == rgb.size();
                status = (std::fclose(file) == 0 && written) ? 0 : 1;
            }
        }
        SelectObject(memory, old);
        DeleteObject(bitmap);
    }
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return status;
}

int usage()
{
    std::fprintf(stderr, "usage: shell_probe windows | link FILE | icons FILE | capture X Y W H OUT.ppm\n");
    return 2;
}

} // namespace

int wmain(int argc, wchar_t **argv)
{
    // Pixels and places as the screen has them, at every display scale.
    SetProcessDPIAware();
    const std::wstring command = argc > 1 ? argv[1] : L"";
    int status = 0;
    if (command == L"windows" && argc == 2)
        EnumWindows(printWindow, 0);
    else if (command == L"link" && argc == 3)
        status = printLink(argv[2]);
    else if (command == L"icons" && argc == 3)
        std::printf("%u\n", ExtractIconExW(argv[2], -1, nullptr, nullptr, 0));
    else if (command == L"capture" && argc == 7)
        status = capture(_wtoi(argv[2]), _wtoi(argv[3]), _wtoi(argv[4]), _wtoi(argv[5]), argv[6]);
    else
        return usage();
    return std::fflush(stdout) == 0 ? status : 1;
}
