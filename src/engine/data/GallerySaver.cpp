/*
 * Stores a picture as a PNG in an album folder directly under the pictures folder. SaveImage only
 * encodes and passes the bytes to SavePng, which does the rest in a fixed order: check the header,
 * clean the album name, prepare the folder, pick a free file name, write through AtomicFile. Names
 * are cleaned before they join a path, and the album is checked before anything is looked up or
 * written in it.
 */
#include "engine/data/GallerySaver.h"

#include <cctype>
#include <filesystem>

#include "engine/base/Log.h"
#include "engine/data/AtomicFile.h"
#include "engine/data/PngCodec.h"
#include "engine/os/AppPaths.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;
// Bytes, not characters. With ".png" and a suffix up to "-9999" a name reaches 189, which leaves
// room for AtomicFile's temporary suffix under ext4's limit of 255.
constexpr size_t kMaxNameBytes = 180;

bool IsUnsafe(unsigned char c) { return c < 0x20 || c == 0x7f || c == '/' || c == '\\'; }

// Cuts at a UTF-8 character boundary.
std::string Truncate(std::string text, size_t maxBytes) {
    if (text.size() <= maxBytes) return text;
    // text[cut] is the first byte to go. If it continues a character, the cut moves back to that
    // character's start and drops it whole.
    size_t cut = maxBytes;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return text.substr(0, cut);
}

// Leading dots go too, so the result is not a hidden file, and a name of only dots and spaces
// becomes empty.
std::string Trim(const std::string& text) {
    const size_t start = text.find_first_not_of(". ");
    if (start == std::string::npos) return std::string();
    const size_t end = text.find_last_not_of(". ");
    return text.substr(start, end - start + 1);
}

// Trimming comes last because the cut can leave a space or dot at the end. "../my..pics " is
// filtered to ".my.pics " and ends as "my.pics".
std::string CleanElement(const std::string& raw, const std::string& fallback, size_t maxBytes) {
    std::string out;
    for (unsigned char c : raw) {
        if (IsUnsafe(c)) continue;
        // Compares with what was kept, so "./." cannot turn into ".." once its slash is dropped.
        if (c == '.' && !out.empty() && out.back() == '.') continue;  // no ".." left anywhere
        out.push_back(char(c));
    }
    out = Trim(Truncate(out, maxBytes));
    return out.empty() ? fallback : out;
}

bool EndsWithPng(const std::string& name) {
    if (name.size() < 4) return false;
    std::string tail = name.substr(name.size() - 4);
    // tolower is undefined for negative values, hence the cast.
    for (char& c : tail) c = char(std::tolower(static_cast<unsigned char>(c)));
    return tail == ".png";
}

// "name.png", else "name-2.png", ...: an earlier picture is never replaced.
fs::path FreePath(const fs::path& folder, const std::string& fileName) {
    // Relies on a four-byte extension at the end, which CleanFileName guarantees.
    const std::string stem = fileName.substr(0, fileName.size() - 4);
    const std::string extension = fileName.substr(fileName.size() - 4);
    std::error_code ec;
    fs::path candidate = folder / fileName;
    // symlink_status does not follow links, so even a dangling link counts as a taken name.
    for (int n = 2; fs::exists(fs::symlink_status(candidate, ec)) && n < 10000; ++n)
        candidate = folder / (stem + "-" + std::to_string(n) + extension);
    return candidate;
}

GallerySaveResult Fail(const std::string& message) {
    Log::Error("Could not save the picture to the gallery: " + message);
    GallerySaveResult result;
    result.error = message;
    return result;
}

// The album folder, created, and checked to lie directly inside the pictures folder even
// when a link is in the way.
bool PrepareAlbum(const fs::path& pictures, const fs::path& albumDir, std::string& error) {
    std::error_code ec;
    fs::create_directories(albumDir, ec);
    if (ec || !fs::is_directory(albumDir, ec)) {
        error = "cannot create the album folder " + albumDir.string();
        return false;
    }
    const fs::path real = fs::canonical(albumDir, ec);
    // This call resets `ec`, but a failure of the first still shows: it leaves `real` empty, and
    // its parent then differs from the pictures folder.
    const fs::path realPictures = fs::canonical(pictures, ec);
    if (ec || real.parent_path() != realPictures) {
        error = "the album folder " + albumDir.string() + " leads outside the pictures folder";
        return false;
    }
    return true;
}

}  // namespace

std::string GallerySaver::CleanAlbumName(const std::string& album) {
    return CleanElement(album, "Pictures", kMaxNameBytes);
}

std::string GallerySaver::CleanFileName(const std::string& fileName) {
    // The extension comes off before cleaning and goes back on afterwards, so the length cut
    // cannot damage it: "Photo.PNG" becomes "Photo.png", and a bare ".png" becomes "image.png".
    std::string base = EndsWithPng(fileName) ? fileName.substr(0, fileName.size() - 4) : fileName;
    return CleanElement(base, "image", kMaxNameBytes) + ".png";
}

GallerySaveResult GallerySaver::SaveImage(const Bitmap& bitmap, const std::string& album, const std::string& fileName) {
    PngEncodeResult png = PngCodec::Encode(bitmap);
    if (!png.ok) return Fail(png.error);
    return SavePng(png.bytes, album, fileName);
}

GallerySaveResult GallerySaver::SavePng(const std::vector<uint8_t>& png, const std::string& album,
                                        const std::string& fileName) {
    int width = 0;
    int height = 0;
    // Tested first, so bytes that are no PNG do not leave a new album folder behind.
    if (!PngCodec::ReadHeaderSize(png.data(), png.size(), width, height)) return Fail("the picture is not a PNG");
    const fs::path pictures = AppPaths::PicturesDir();
    const fs::path albumDir = pictures / CleanAlbumName(album);
    std::string error;
    if (!PrepareAlbum(pictures, albumDir, error)) return Fail(error);
    const fs::path target = FreePath(albumDir, CleanFileName(fileName));
    if (!AtomicFile::Write(target.string(), png.data(), png.size(), &error)) return Fail(error);
    Log::Info("Saved picture " + target.string());
    GallerySaveResult result;
    result.ok = true;
    result.path = target.string();
    return result;
}

}  // namespace Engine
