#include "app/startup/face_stand_ins.h"

#include <dlfcn.h>

#include <string>

namespace quenlark {

namespace {

// The few fontconfig declarations this needs; the library is opened at run
// time, so that the command line never loads it.
struct FcPattern;
struct FcObjectSet;
struct FcFontSet {
    int nfont;
    int sfont;
    FcPattern** fonts;
};
using FcChar8 = unsigned char;
using FcBool = int;
enum FcMatchKind { FcMatchPattern = 0 };
enum FcResult { FcResultMatch = 0 };

struct FontConfig {
    FcPattern* (*patternCreate)();
    void (*patternDestroy)(FcPattern*);
    FcBool (*patternAddString)(FcPattern*, const char*, const FcChar8*);
    FcResult (*patternGetString)(const FcPattern*, const char*, int, FcChar8**);
    FcBool (*configSubstitute)(void*, FcPattern*, FcMatchKind);
    void (*defaultSubstitute)(FcPattern*);
    FcPattern* (*fontMatch)(void*, FcPattern*, FcResult*);
    FcObjectSet* (*objectSetBuild)(const char*, ...);
    void (*objectSetDestroy)(FcObjectSet*);
    FcFontSet* (*fontList)(void*, FcPattern*, FcObjectSet*);
    void (*fontSetDestroy)(FcFontSet*);
};

template <typename Function> bool Find(void* library, const char* name, Function& function)
{
    // dlsym returns void*, so the result is cast to the exact pointer type the table holds.
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}

bool Find(void* library, FontConfig& fc)
{
    // The && chain stops at the first missing symbol, and the caller then drops the whole table.
    return Find(library, "FcPatternCreate", fc.patternCreate) && Find(library, "FcPatternDestroy", fc.patternDestroy)
        && Find(library, "FcPatternAddString", fc.patternAddString)
        && Find(library, "FcPatternGetString", fc.patternGetString)
        && Find(library, "FcConfigSubstitute", fc.configSubstitute)
        && Find(library, "FcDefaultSubstitute", fc.defaultSubstitute) && Find(library, "FcFontMatch", fc.fontMatch)
        && Find(library, "FcObjectSetBuild", fc.objectSetBuild)
        && Find(library, "FcObjectSetDestroy", fc.objectSetDestroy) && Find(library, "FcFontList", fc.fontList)
        && Find(library, "FcFontSetDestroy", fc.fontSetDestroy);
}

constexpr const char* kFamily = "family";

FcPattern* FamilyPattern(const FontConfig& fc, const std::string& family)
{
    FcPattern* pattern = fc.patternCreate();
    if (pattern != nullptr)
        fc.patternAddString(pattern, kFamily, reinterpret_cast<const FcChar8*>(family.c_str()));
    return pattern;
}

// Whether some installed font carries the family name, under any of its names.
bool Installed(const FontConfig& fc, const std::string& family)
{
    FcPattern* pattern = FamilyPattern(fc, family);
    // FcObjectSetBuild takes a null-terminated list of names; the cast passes the terminator as a
    // char pointer through the variadic call.
    FcObjectSet* objects = fc.objectSetBuild(kFamily, static_cast<const char*>(nullptr));
    // A null config selects fontconfig's current one; the list is asked for only when both the
    // pattern and the object set exist.
    FcFontSet* fonts = pattern != nullptr && objects != nullptr ? fc.fontList(nullptr, pattern, objects) : nullptr;
    const bool installed = fonts != nullptr && fonts->nfont > 0;
    if (fonts != nullptr)
        fc.fontSetDestroy(fonts);
    if (objects != nullptr)
        fc.objectSetDestroy(objects);
    if (pattern != nullptr)
        fc.patternDestroy(pattern);
    return installed;
}

// The first family of the best match for the name, after the configuration's
// substitutions and the defaults, as Qt's fallback orders them.
std::string BestMatch(const FontConfig& fc, const std::string& family)
{
    FcPattern* pattern = FamilyPattern(fc, family);
    if (pattern == nullptr)
        return {};
    // Substitutions come before FcFontMatch, which expects a pattern already filled with aliases
    // and defaults.
    fc.configSubstitute(nullptr, pattern, FcMatchPattern);
    fc.defaultSubstitute(pattern);
    FcResult result = FcResultMatch;
    FcPattern* match = fc.fontMatch(nullptr, pattern, &result);
    std::string found;
    FcChar8* name = nullptr;
    // Index 0 is the match's first family; the name belongs to the match, so it is copied into
    // found before the match is destroyed.
    if (match != nullptr && fc.patternGetString(match, kFamily, 0, &name) == FcResultMatch && name != nullptr)
        found = reinterpret_cast<const char*>(name);
    if (match != nullptr)
        fc.patternDestroy(match);
    fc.patternDestroy(pattern);
    return found;
}

} // namespace

std::optional<platform::FaceStandIns> FindFaceStandIns(void* fontconfig)
{
    FontConfig fc{};
    if (fontconfig == nullptr || !Find(fontconfig, fc))
        return std::nullopt;
    platform::FaceStandIns standIns;
    for (const std::string_view design : platform::kDesignFaces) {
        const std::string face(design);
        if (Installed(fc, face))
            continue;
        std::string standIn = BestMatch(fc, face);
        // A match naming the face itself would stand in for nothing, so it is skipped, as is an
        // empty answer.
        if (!standIn.empty() && standIn != face)
            standIns.push_back({face, std::move(standIn)});
    }
    return standIns;
}

} // namespace quenlark
