/*
 * Turns compact pictures of boards into level files for the engine tests and loads them into one
 * shared engine. LevelText splits each row at blanks, maps every cell to a tile descriptor and
 * writes the level text. Load writes that text to a new file, clears the file cache, creates the
 * level and makes it the engine's current level.
 */
#include "M3Boards.h"

#include <fstream>
#include <sstream>

#include "match3/TM3Game.h"
#include "match3/TM3Level.h"
#include "platform/FileSystem.h"

namespace M3Boards {

TM3Game& Game() {
    // Lives for the whole test run, like the game's engine.
    static TM3Game game;
    // The lambda runs only on the first call, so the definitions are loaded once; the problems the
    // load returns are not looked at.
    static const bool loaded = [] {
        game.LoadDefinitions(std::string(LARKSPIRE_TEST_DIR) + "/fixtures/match3/defs/");
        return true;
    }();
    (void)loaded;
    return game;
}

std::string LevelText(const std::vector<std::string>& rows, const std::string& chips) {
    std::vector<std::vector<std::string>> cells;
    for (const std::string& row : rows) {
        std::istringstream in(row);
        std::vector<std::string> r;
        for (std::string cell; in >> cell;) r.push_back(cell);
        cells.push_back(r);
    }
    // The column count for "size" comes from the first row only.
    const size_t cols = cells.empty() ? 0 : cells[0].size();
    std::string out = "level {\n\tdata {\n\t\tavailableChips = \"" + chips +
                      "\"\n\t\tsize = " + std::to_string(cells.size()) + ", " + std::to_string(cols) +
                      "\n\t}\n\ttile {\n";
    for (size_t r = 0; r < cells.size(); ++r) {
        out += "\t\trow" + std::to_string(r) + " = ";
        for (size_t c = 0; c < cells[r].size(); ++c) {
            std::string cell = cells[r][c], desc;
            // A tile has layer 2 unless the cell ends in "/n": "2/3" gives chip 2 on layer 3.
            int layer = 2;
            if (auto slash = cell.find('/'); slash != std::string::npos) {
                layer = std::stoi(cell.substr(slash + 1));
                cell = cell.substr(0, slash);
            }
            if (cell == ".")
                desc = "0";
            else if (cell == "_")
                desc = std::to_string(layer) + " 0";
            else {
                // '+' becomes chip 101; any other first character is used as the chip id
                // unchanged.
                const std::string chip = cell[0] == '+' ? "101" : std::string(1, cell[0]);
                std::string obst;
                for (char m : cell.substr(1)) {
                    // Marks map to obstacle ids n→1, k→2, c→3, C→4 and anything else to 0, joined
                    // by '|'. For example "3nC" gives "2 3 1|4".
                    const char* id = m == 'n' ? "1" : m == 'k' ? "2" : m == 'c' ? "3" : m == 'C' ? "4" : "0";
                    obst += (obst.empty() ? "" : "|") + std::string(id);
                }
                desc = std::to_string(layer) + " " + chip + (obst.empty() ? "" : " " + obst);
            }
            out += (c ? ", \"" : "\"") + desc + "\"";
        }
        out += "\n";
    }
    return out + "\t}\n}\n";
}

std::shared_ptr<TM3Level> Load(const std::string& folder, const std::vector<std::string>& rows,
                               const std::string& chips) {
    // Each call gets a new file name (board0.txt, board1.txt, ...), so a level never reuses an
    // earlier file.
    static int counter = 0;
    const std::string path = folder + "board" + std::to_string(counter++) + ".txt";
    std::ofstream(path, std::ios::binary) << LevelText(rows, chips);
    // Clears the cache so the file just written is read rather than an older cached copy.
    FileSystem::ClearCache();
    auto level = TM3Level::Create(path, Game());
    Game().SetLevel(level);
    return level;
}

}  // namespace M3Boards
