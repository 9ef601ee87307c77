// Feeds arbitrary bytes to every data-file reader: block files (tokenizer, parser,
// writer, lookups), ini files with the tuning registry, line files, script-line tokens,
// the splitting helpers and the number readers. None may crash, hang or exhaust memory.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/Log.h"
#include "datafiles/GlobalVars.h"
#include "datafiles/IniFile.h"
#include "datafiles/NumberText.h"
#include "datafiles/TBlockFile.h"
#include "datafiles/TTL.h"
#include "datafiles/TTxtFile.h"
#include "datafiles/TextSplit.h"
#include "platform/TextEncoding.h"

namespace {

void Walk(const TBlockFilePtr& node, int budget) {
    for (const auto& child : node->SubFiles) {
        if (--budget < 0) return;
        (void)child->GetBool(0);
        (void)child->GetFloat(1);
        (void)ReadString(node, child->name + "::" + child->name, 0);
        if (child->MyType == TBlockFile::BLOCK) Walk(child, budget / 2);
    }
}

void BlockFile(std::string_view text) {
    auto root = ParseBlockText(text, "fuzz");
    Walk(root, 64);
    const std::string written = BlockFileText(root);
    auto again = ParseBlockText(written, "fuzz");
    (void)BlockFileText(again);
    // The text also serves as a lookup path.
    (void)HasPath(root, text.substr(0, 64));
    (void)FindPath(root, text.substr(0, 64));
    (void)GetEntries(root, "");
}

void Ini(std::string_view text) {
    const auto sections = ParseIniText(text);
    GlobalVars::Apply(sections);
    for (const auto& s : sections) {
        for (const auto& p : s.params) (void)NumberText::FloatToText(p.GetFloat());
    }
}

void Lines(std::string_view text) {
    const TTxtFile file = ParseTxtLines(text);
    for (int n = 0; n <= file.Lines() && n < 256; ++n) {
        const std::string line = GetLine(file, n);
        const TTL ttl = MakeLineTokens(line);
        (void)ttl.ToString();
        (void)ttl.GetAfterHash();
        (void)ttl.isEmpty();
        (void)NumberText::ReadInt(line);
        (void)NumberText::FloatToText(NumberText::ReadFloat(line));
    }
    (void)ExpandPath(text);
}

void Splits(std::string_view text) {
    if (text.size() < 3) return;
    // The first bytes choose the separator and the region characters.
    const std::string_view sep = text.substr(0, 1 + static_cast<unsigned char>(text[0]) % 2);
    const std::string_view open = text.substr(1, 1);
    const std::string_view close = text.substr(2, 1);
    const std::string_view rest = text.substr(3);
    (void)SplitEx(rest, sep, open, close);
    (void)SplitEx(rest, sep, "", "");
    (void)SplitQuoted(rest, sep, open, close);
    (void)SplitChar(rest, text[0]);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    GlobalVars::RegisterTuningVars();
    // Nearly every input is a broken file; the reports are kept in memory, not printed.
    Log::SetQuiet(true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    // The same decoding the file reader applies: Latin-1, UTF-8 and UTF-16.
    const std::string latin1 = TextEncoding::Latin1ToUtf8(bytes);
    const std::string utf8 = TextEncoding::SanitizeUtf8(bytes);
    const std::string utf16 = TextEncoding::Utf16ToUtf8(bytes, size > 0 && (data[0] & 1));
    (void)TextEncoding::Utf8ToCodePoints(bytes);
    (void)TextEncoding::Utf8ToLatin1(bytes);

    BlockFile(latin1);
    BlockFile(utf16);
    Ini(utf8);
    Lines(latin1);
    Splits(bytes);
    return 0;
}
