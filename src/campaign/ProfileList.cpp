/*
 * Holds the profiles and the current one in a single function-local State, created on first use.
 * Current is a plain pointer to a profile owned by the list, so removing that profile must also
 * move the current one. SetCurrent calls the OnCurrentChanged callback on each change.
 */
#include "campaign/ProfileList.h"

#include <algorithm>
#include <cctype>

namespace {
struct State {
    std::vector<std::shared_ptr<TProfile>> all;
    TProfile* current = nullptr;
    std::function<void()> onChanged;
};
State& S() {
    static State s;
    return s;
}
}  // namespace

std::vector<std::shared_ptr<TProfile>>& ProfileList::All() {
    return S().all;
}
TProfile* ProfileList::Current() {
    return S().current;
}
void ProfileList::SetCurrent(TProfile* profile) {
    S().current = profile;
    if (S().onChanged) S().onChanged();
}
std::function<void()>& ProfileList::OnCurrentChanged() {
    return S().onChanged;
}

std::string ProfileList::CleanName(const std::string& typed) {
    // TODO(profiles): the name filter.
    std::string out = typed;
    // The cast to unsigned char comes first, since toupper is undefined for negative char values.
    for (auto& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

ProfileList::AddResult ProfileList::Add(const std::string& name) {
    const std::string clean = CleanName(name);
    if (clean.empty()) return AddResult::BadName;
    // Checks run in order: an empty name fails before a full list. The duplicate test compares
    // cleaned names, so "ann" clashes with "ANN".
    if (static_cast<int>(All().size()) >= kMaxProfiles) return AddResult::Full;
    for (auto& p : All())
        if (p->Name == clean) return AddResult::Duplicate;
    auto p = std::make_shared<TProfile>();
    p->Name = clean;
    All().push_back(p);
    SetCurrent(p.get());
    Save();
    return AddResult::Added;
}

void ProfileList::DeleteCurrent() {
    auto& all = All();
    all.erase(std::remove_if(all.begin(), all.end(), [](auto& p) { return p.get() == Current(); }),
              all.end());
    // With no current profile nothing matches, and the first profile becomes current.
    SetCurrent(all.empty() ? nullptr : all.front().get());
    Save();
}

void ProfileList::Load() {}  // TODO(profiles)
bool ProfileList::Save() {
    return true;  // TODO(profiles)
}

void ProfileList::Reset() {
    S().all.clear();
    // The change callback is kept and is not called.
    S().current = nullptr;
}
