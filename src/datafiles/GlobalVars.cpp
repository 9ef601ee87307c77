/*
 * Registers references to program variables under upper-cased names in a process-wide list, then
 * applies ini parameters to them by name. RegisterTuningVars must run before LoadGlobalVars,
 * because it resets every Tuning value to its default and fills the registry that Apply searches.
 * Each variable kind reads the text in its own way and reports a value that does not fit.
 */
#include "datafiles/GlobalVars.h"

#include "datafiles/NumberText.h"
#include "platform/AppDirs.h"
#include "platform/TextEncoding.h"

namespace {
// The registry owns the wrappers but only refers to the variables, which must outlive it.
std::vector<std::unique_ptr<TRegVar>>& Vars() {
    static std::vector<std::unique_ptr<TRegVar>> vars;
    return vars;
}
}  // namespace

TRegVar::TRegVar(std::string_view regName) : name(TextEncoding::ToUpper(regName)) {}

bool TRegVarFloat::Apply(const TIniParam& param) {
    // The check comes before the store, so a non-number leaves the default in place.
    if (!NumberText::IsNumber(param.data)) return false;
    SetFloatV(param.GetFloat());
    return true;
}

bool TRegVarInt::Apply(const TIniParam& param) {
    if (!NumberText::IsNumber(param.data)) return false;
    SetIntV(param.GetInt());
    return true;
}

bool TRegVarBool::Apply(const TIniParam& param) {
    // The store happens before the check, so any text other than TRUE clears the flag and a bad
    // value still yields FALSE; "false" matches regardless of case.
    SetIntV(param.GetBool());
    return param.GetBool() || TextEncoding::EqualsNoCase(param.data, "FALSE");
}

void GlobalVars::RegisterFloatVar(float& var, std::string_view name) {
    Vars().push_back(std::make_unique<TRegVarFloat>(var, name));
}

void GlobalVars::RegisterIntVar(int& var, std::string_view name) {
    Vars().push_back(std::make_unique<TRegVarInt>(var, name));
}

void GlobalVars::RegisterBoolVar(int& var, std::string_view name) {
    Vars().push_back(std::make_unique<TRegVarBool>(var, name));
}

void GlobalVars::Clear() {
    Vars().clear();
}

const std::vector<std::unique_ptr<TRegVar>>& GlobalVars::Registry() {
    return Vars();
}

void GlobalVars::RegisterTuningVars() {
    using namespace Tuning;
    Clear();
    // Each helper writes the default first and then registers, so a second call also restores the
    // defaults.
    auto flag = [](int& v, int def, const std::string& name) { v = def, RegisterBoolVar(v, name); };
    auto real = [](float& v, float def, const std::string& name) { v = def, RegisterFloatVar(v, name); };
    auto whole = [](int& v, int def, const std::string& name) { v = def, RegisterIntVar(v, name); };

    flag(AutoProfileCreate, 1, "AutoProfileCreate");
    flag(CrushTilesEffect, 0, "CRUSHTILESEFFECT");
    real(PopUpDarkFadeSpeed, 0.05f, "POPUPDARKFADESPEED");
    real(PopUpShowSpeed, 0.025f, "POPUPSHOWSPEED");
    // These names run from PowerUp1CollectNeed to PowerUp6CollectNeed.
    for (int i = 0; i < 6; ++i)
        whole(PowerUpCollectNeed[i], 0, "PowerUp" + std::to_string(i + 1) + "CollectNeed");
    // The +2 makes index 0 PowerUp2Unlocker, since power-up 1 has no unlocker.
    for (int i = 0; i < 5; ++i) whole(PowerUpUnlocker[i], 0, "PowerUp" + std::to_string(i + 2) + "Unlocker");
    whole(OneStarScore, 40, "OneStarScore");
    whole(TwoStarScore, 100, "TwoStarScore");
    whole(TriStarScore, 200, "TriStarScore");
    flag(isMusicContinued, 0, "isMusicContinued");
    real(AmbientVolume, 0.0f, "AmbientVolume");
    whole(SkipButtonMoveX, 0, "SkipButtonMoveX");
    whole(SkipButtonMoveY, 0, "SkipButtonMoveY");
    real(AuroraAtWindowSpeed, 1.0f, "AuroraAtWindowSpeed");
    real(StoryHideDownMusicVolume, 0.45f, "StoryHideDownMusicVolume");
    for (int i = 0; i < 5; ++i) {
        // This gives names such as Chant_Stage_3_X, which TRegVar compares in upper case.
        const std::string stage = "Chant_Stage_" + std::to_string(i + 1);
        whole(ChantStageX[i], 0, stage + "_X");
        whole(ChantStageY[i], 0, stage + "_Y");
    }
    whole(AuroraChantTime, 5000, "AuroraChantTime");
    for (int i = 0; i < 5; ++i) {
        const std::string chapter = "Chapter" + std::to_string(i + 1);
        whole(ChapterUpgradeA[i], 0, chapter + "UpgradeA");
        whole(ChapterUpgradeB[i], 0, chapter + "UpgradeB");
    }
}

void GlobalVars::Apply(const std::vector<TIniBlock>& sections, std::string_view source,
                       DataProblems* problems) {
    for (const auto& section : sections) {
        for (const auto& param : section.params) {
            // Keys are trimmed and upper-cased to match the registered names; keys with no
            // variable are skipped silently.
            const std::string key = TextEncoding::ToUpper(TextEncoding::TrimView(param.id));
            for (const auto& var : Vars()) {
                if (var->name == key) {
                    if (!var->Apply(param)) {
                        // The kind decides the message because a failed flag has already been set
                        // to 0, while the other kinds keep their default.
                        const bool flag = dynamic_cast<const TRegVarBool*>(var.get()) != nullptr;
                        ReportDataProblem({std::string(source), param.line,
                                           param.id + " = " + param.data +
                                               (flag ? ": TRUE or FALSE was expected; FALSE is used"
                                                     : ": a number was expected; the default is kept")},
                                          problems);
                    }
                    // Only the first variable with this name gets the value, but each later
                    // parameter with the same key overwrites it again.
                    break;
                }
            }
        }
    }
}

bool GlobalVars::LoadGlobalVars(std::string_view path, DataProblems* problems) {
    auto sections = LoadIniFile(path, problems);
    // An unreadable file applies nothing; problems inside a readable file are reported and loading
    // goes on.
    if (!sections) return false;
    Apply(*sections, path, problems);
    return true;
}

bool GlobalVars::LoadGlobalVars() {
    return LoadGlobalVars(AppDirs::BaseDir() + "Data/GlobalVars.txt");
}
