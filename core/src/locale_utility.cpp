#include "vornask/core/locale_utility.h"

#include <span>

#include "vornask/platform/font_types.h"

namespace vornask::LocaleUtility {
namespace {

struct CharSetPage {
    int charSet;
    std::uint32_t codePage;
};

constexpr CharSetPage kPages[] = {
    {ANSI_CHARSET, 1252},    {EASTEUROPE_CHARSET, 1250}, {RUSSIAN_CHARSET, 1251}, {GREEK_CHARSET, 1253},
    {TURKISH_CHARSET, 1254}, {HEBREW_CHARSET, 1255},     {ARABIC_CHARSET, 1256},  {BALTIC_CHARSET, 1257},
    {THAI_CHARSET, 874},     {VIETNAMESE_CHARSET, 1258}, {SHIFTJIS_CHARSET, 932}, {GB2312_CHARSET, 936},
    {HANGUL_CHARSET, 949},   {CHINESEBIG5_CHARSET, 950}, {OEM_CHARSET, 437},
};

constexpr CharSetPage kOemPages[] = {
    {ANSI_CHARSET, 437},    {ANSI_CHARSET, 850},   {EASTEUROPE_CHARSET, 852}, {RUSSIAN_CHARSET, 855},
    {RUSSIAN_CHARSET, 866}, {GREEK_CHARSET, 737},  {TURKISH_CHARSET, 857},    {HEBREW_CHARSET, 862},
    {ARABIC_CHARSET, 720},  {BALTIC_CHARSET, 775},
};

struct Label {
    const char* label;
    const char* encoding;
};

constexpr Label kLabels[] = {
    {"utf-8", "UTF-8"},     {"utf8", "UTF-8"},  {"iso-8859-1", "1252"}, {"latin1", "1252"},
    {"iso-8859-9", "1254"}, {"tis-620", "874"}, {"shift_jis", "932"},   {"gb2312", "936"},
    {"gbk", "936"},         {"euc-kr", "949"},  {"big5", "950"},        {"ks_c_5601-1987", "949"},
};

int CharSetIn(std::span<const CharSetPage> pages, std::uint32_t codePage) {
    for (const CharSetPage& page : pages) {
        if (page.codePage == codePage) return page.charSet;
    }
    return kNoCharSet;
}

}  // namespace

std::uint32_t CharSetToCodePage(int charSet) {
    for (const CharSetPage& page : kPages) {
        if (page.charSet == charSet) return page.codePage;
    }
    return GetACP();
}

int CodePageToCharSet(std::uint32_t codePage) { return CharSetIn(kPages, codePage); }

int OEMCodePageToCharSet(std::uint32_t codePage) { return CharSetIn(kOemPages, codePage); }

bool IsMultiByteCharSet(int charSet) {
    return charSet == SHIFTJIS_CHARSET || charSet == HANGUL_CHARSET || charSet == GB2312_CHARSET ||
           charSet == CHINESEBIG5_CHARSET;
}

bool Is_US_ASCII(const OString& label) {
    return label.CompareNoCase("us-ascii") == 0 || label.CompareNoCase("ascii") == 0;
}

OString CharSetLabelToEncoding(const OString& label) {
    for (const Label& known : kLabels) {
        if (label.CompareNoCase(known.label) == 0) return known.encoding;
    }
    for (const OString prefix : {"windows-", "cp", "ibm"}) {
        OString number = label.Mid(prefix.GetLength());
        if (label.StartsWithNoCase(prefix) && IsAllDigits(number.Narrow())) return number;
    }
    return label;
}

}  // namespace vornask::LocaleUtility
