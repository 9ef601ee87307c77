#pragma once
// A board host that keeps every event the board tells, in order, for tests to read.

#include <algorithm>
#include <string>
#include <vector>

#include "match3/M3Event.h"
#include "match3/TM3Host.h"

struct M3EventRecorder : TM3Host {
    std::vector<M3Event> events;

    void OnEvent(const M3Event& e) override { events.push_back(e); }
    int Count(M3EventKind kind) const {
        return static_cast<int>(
            std::count_if(events.begin(), events.end(), [&](const M3Event& e) { return e.kind == kind; }));
    }
    // The kinds in order, joined by blanks.
    std::string Trace() const {
        std::string text;
        for (const M3Event& e : events) text += (text.empty() ? "" : " ") + std::string(M3EventName(e.kind));
        return text;
    }
};
