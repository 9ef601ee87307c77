#pragma once
// Designer tuning values: program variables with built-in defaults that
// "Data/GlobalVars.txt" may overwrite by name, so the game can be tuned without a rebuild.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "datafiles/IniFile.h"

// The tuning variables with their defaults; the game reads them here.
namespace Tuning {
inline int AutoProfileCreate = 1;
inline int CrushTilesEffect = 0;
inline float PopUpDarkFadeSpeed = 0.05f;  // per 60 Hz frame
inline float PopUpShowSpeed = 0.025f;
inline int PowerUpCollectNeed[6] = {};  // chips that charge power-up 1..6
inline int PowerUpUnlocker[5] = {};     // what makes power-up 2..6 available
inline int OneStarScore = 40;
inline int TwoStarScore = 100;
inline int TriStarScore = 200;
inline int isMusicContinued = 0;
inline float AmbientVolume = 0.0f;
inline int SkipButtonMoveX = 0;
inline int SkipButtonMoveY = 0;
inline float AuroraAtWindowSpeed = 1.0f;
inline float StoryHideDownMusicVolume = 0.45f;
inline int ChantStageX[5] = {};  // stages 1..5
inline int ChantStageY[5] = {};
inline int AuroraChantTime = 5000;   // milliseconds
inline int ChapterUpgradeA[5] = {};  // chapters 1..5
inline int ChapterUpgradeB[5] = {};
}  // namespace Tuning

// A variable registered under an upper-cased name.
class TRegVar {
  public:
    explicit TRegVar(std::string_view regName);
    virtual ~TRegVar() = default;
    // Stores the parameter's value, read the way this variable's kind reads it; false
    // (and the variable unchanged, or 0 for a flag) when the value does not fit the kind.
    virtual bool Apply(const TIniParam& param) = 0;

    std::string name;
};

class TRegVarFloat : public TRegVar {
  public:
    TRegVarFloat(float& var, std::string_view regName) : TRegVar(regName), v(var) {}
    void SetFloatV(float value) { v = value; }
    bool Apply(const TIniParam& param) override;

    float& v;
};

class TRegVarInt : public TRegVar {
  public:
    TRegVarInt(int& var, std::string_view regName) : TRegVar(regName), v(var) {}
    void SetIntV(int value) { v = value; }
    bool Apply(const TIniParam& param) override;

    int& v;
};

// A flag: only the word TRUE sets it; a value other than TRUE or FALSE clears it and is
// reported.
class TRegVarBool : public TRegVarInt {
  public:
    using TRegVarInt::TRegVarInt;
    bool Apply(const TIniParam& param) override;
};

class GlobalVars {
  public:
    // The variable must outlive the registry (the game's are namespace globals).
    static void RegisterFloatVar(float& var, std::string_view name);
    static void RegisterIntVar(int& var, std::string_view name);
    static void RegisterBoolVar(int& var, std::string_view name);

    // Empties the registry, resets every Tuning variable to its default and registers it
    // under its file name.
    static void RegisterTuningVars();

    // Applies every section of the ini file; false when it cannot be read (the caller
    // decides that this ends the program). Lines that do not read and values that do not
    // fit their variable are reported and appended to `problems` when it is given; such a
    // variable keeps its default.
    static bool LoadGlobalVars(std::string_view path, DataProblems* problems = nullptr);
    // BaseDir + "Data/GlobalVars.txt".
    static bool LoadGlobalVars();
    // Each parameter goes to the first variable of that name; later ones win. `source`
    // names the file in reported problems.
    static void Apply(const std::vector<TIniBlock>& sections, std::string_view source = {},
                      DataProblems* problems = nullptr);

    static void Clear();
    static const std::vector<std::unique_ptr<TRegVar>>& Registry();
};
