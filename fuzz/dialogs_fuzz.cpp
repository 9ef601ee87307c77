// Feeds arbitrary bytes to the dialog script compiler as a script. It may not crash or
// hang, and whatever it makes must be a dialog file the game's block reader takes without
// a problem, with one spoken line for every speech step.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "campaign/dialogs/DialogScript.h"
#include "core/Log.h"
#include "datafiles/TBlockFile.h"
#include "datafiles/TTxtFile.h"
#include "platform/TextEncoding.h"

namespace {

void Require(bool ok) {
    if (!ok) std::abort();
}

const std::vector<DialogScript::CharId>& Chars() {
    static const auto chars = DialogScript::ParseChars(
        "[A]\nChar = AURORA\nCharacterId = 2\n[F]\nChar = FENNEL\nCharacterId = 5\n", "chars", nullptr);
    return chars;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Log::SetQuiet(true);
    const std::string script =
        TextEncoding::Latin1ToUtf8(std::string_view(reinterpret_cast<const char*>(data), size));
    const DialogScript::Output out = DialogScript::Compile(script, Chars(), "script");
    const TBlockFilePtr root = ParseBlockText(out.dialogs, "DIALOGS", "dialogs");
    Require(BlockProblems(root).empty());
    int talks = 0;
    for (const auto& dialog : GetBlocks(root, "Dialog"))
        for (const auto& part : GetBlocks(dialog, "Part"))
            if (TextEncoding::EqualsNoCase(ReadString(part, "Type"), "ShowTalk")) {
                ++talks;
                Require(ReadInt(part, "Text") == talks);
            }
    Require(ParseTxtLines(out.lines).Lines() == talks);
    // The stored bytes read back as the same text.
    const std::string stored = DialogScript::EncodeForFile(out.lines);
    const std::string back = stored.substr(0, 2) == "\xFF\xFE"
                                 ? TextEncoding::Utf16ToUtf8(stored.substr(2), false)
                                 : TextEncoding::Latin1ToUtf8(stored);
    Require(back == out.lines);
    return 0;
}
