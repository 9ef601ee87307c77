/*
 * Builds a figure from block text in a fixed order. The tree of parts and their states comes from
 * vectors.avo, then the picture slots from gfxs.avo, then the animations from Anims.avo.
 * Animations are checked against every part's state count, so they must come after the tree. A
 * Context shared by all steps carries the file name for messages, the count of parts read so far
 * and a failed flag. A step that sets the flag makes Read return null, while other reported
 * problems leave the figure usable.
 */
#include "resources/VectorReader.h"

#include <cmath>

#include "datafiles/TBlockFile.h"

namespace {
// parts counts sub-parts across the whole tree, not per branch. failed stops the reading loops as
// soon as a limit or a bad state reference is met.
struct Context {
    std::string vectorsFile;
    DataProblems* problems;
    int parts = 0;
    bool failed = false;

    void Report(const std::string& file, int line, std::string text) {
        ReportDataProblem({file, line, std::move(text)}, problems);
    }
};

// NaN and infinities read from the text become 0, so they cannot spread through the figure's
// calculations.
float Finite(float v) {
    return std::isfinite(v) ? v : 0.0f;
}

TAppVectorState ReadState(const TBlockFilePtr& block) {
    TAppVectorState s;
    s.name = ReadString(block, "name");
    if (auto e = block->isBlock("DistAngle")) {
        s.Dist = Finite(e->GetFloat(0));
        s.Angle = Finite(e->GetFloat(1));
    }
    if (auto e = block->isBlock("Transform")) {
        s.Rotation = Finite(e->GetFloat(0));
        // A Transform block that gives only a rotation keeps scale 1. Alpha (1) and colour (255
        // each) below take the same kind of default.
        s.ScaleX = e->isIndex(1) ? Finite(e->GetFloat(1)) : 1;
        s.ScaleY = e->isIndex(2) ? Finite(e->GetFloat(2)) : 1;
    }
    if (auto e = block->isBlock("RGB")) {
        s.Alpha = e->isIndex(0) ? Finite(e->GetFloat(0)) : 1;
        s.r = e->isIndex(1) ? e->GetInt(1) : 255;
        s.g = e->isIndex(2) ? e->GetInt(2) : 255;
        s.b = e->isIndex(3) ? e->GetInt(3) : 255;
    }
    // -1 marks a state without an n entry.
    s.n = block->isBlock("n") ? ReadInt(block, "n") : -1;
    if (auto e = block->isBlock("Handle")) {
        s.hx = static_cast<float>(e->GetInt(0));
        s.hy = static_cast<float>(e->GetInt(1));
    }
    s.MarkLoaded();
    return s;
}

void ReadPart(TAppVector& part, const TBlockFilePtr& block, int depth, Context& c) {
    part.name = ReadString(block, "Name");
    part.Layer = ReadInt(block, "Layer");
    part.Line = block->Line;
    if (auto states = block->isBlock("States")) {
        for (const auto& sb : GetBlocks(states, "STATE")) {
            if (static_cast<int>(part.States.size()) >= VectorReader::kMaxStates) {
                c.Report(c.vectorsFile, sb->Line,
                         "more than " + std::to_string(VectorReader::kMaxStates) + " states");
                c.failed = true;
                return;
            }
            part.States.push_back(ReadState(sb));
        }
    }
    // A part without states is reported but kept, starting from a default state.
    if (part.States.empty())
        c.Report(c.vectorsFile, part.Line, "the part \"" + part.name + "\" has no state");
    part.CurrState = part.States.empty() ? TAppVectorState{} : part.States.front();
    auto subs = block->isBlock("SubVectors");
    if (!subs) return;
    for (const auto& vb : GetBlocks(subs, "VECTOR")) {
        // The root is depth 0 and is not counted. So up to kMaxDepth levels can sit below it, and
        // the 513th sub-part fails.
        if (depth + 1 > VectorReader::kMaxDepth || ++c.parts > VectorReader::kMaxParts) {
            c.Report(c.vectorsFile, vb->Line, "too many parts or too deep a tree of parts");
            c.failed = true;
            return;
        }
        auto child = std::make_unique<TAppVector>();
        child->Root = part.Root;
        // Hook points at the parent, whose address stays fixed: it is either the figure itself or
        // owned through a unique_ptr.
        child->Hook = &part;
        ReadPart(*child, vb, depth + 1, c);
        part.vectors.push_back(std::move(child));
        // Stops at the first failure deep in the tree instead of reading more siblings.
        if (c.failed) return;
    }
}

void ReadPictures(TAppVectorObj& obj, const VectorFileTexts& t, const VectorPictureLoader& load, Context& c) {
    const std::string file = t.where + "/gfxs.avo";
    auto root = ParseBlockText(t.gfxs, file, file);
    auto gfx = root->isBlock("GFX");
    if (!gfx) {
        // A missing gfxs.avo is silent; only a file with text but no GFX block is reported.
        if (!t.gfxs.empty()) c.Report(file, 0, "no GFX block");
        return;
    }
    int count = ReadInt(gfx, "gfxs");
    if (count < 0) count = 0;
    if (count > VectorReader::kMaxPictures) {
        c.Report(file, gfx->Line, "more than " + std::to_string(VectorReader::kMaxPictures) + " pictures");
        // Too many pictures are cut to the limit and reported, but they do not fail the figure.
        count = VectorReader::kMaxPictures;
    }
    obj.gfx.resize(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        TAVOImage& pic = obj.gfx[static_cast<size_t>(i)];
        pic.name = ReadString(gfx, "Img" + std::to_string(i));
        if (pic.name.empty()) continue;  // an empty slot draws nothing
        pic.mirrorName = ReadString(gfx, "Mirror" + std::to_string(i));
        // An empty loader leaves the slots named but without images.
        if (load) load(pic);
    }
}

void ReadAnims(TAppVectorObj& obj, const VectorFileTexts& t, Context& c) {
    const std::string file = t.where + "/Anims.avo";
    auto root = ParseBlockText(t.anims, file, file);
    auto block = root->isBlock("Anims");
    if (!block) return;
    std::vector<TAppVector*> parts;
    // Flattens the already-read tree so that each step's state can be checked against every part.
    ListVectors(obj, parts);
    for (const auto& ab : GetBlocks(block, "ANIM")) {
        if (static_cast<int>(obj.anims.size()) >= VectorReader::kMaxAnims) {
            c.Report(file, ab->Line, "more than " + std::to_string(VectorReader::kMaxAnims) + " animations");
            c.failed = true;
            return;
        }
        TAppVectorAnim anim;
        anim.name = ReadString(ab, "name");
        auto ind = ab->isBlock("StatesInd");
        auto per = ab->isBlock("StatesPer");
        const int k = ind ? ind->GetInt(0) : 0;
        // StatesInd holds the step count k followed by k state numbers. "2,0,3" with StatesPer
        // "0.5,0.5" is two steps, to states 0 and 3, and needs every part to have at least four
        // states.
        if (k < 0 || k > VectorReader::kMaxSteps || !ind || ind->GetSize() < k + 1) {
            c.Report(file, ab->Line,
                     "animation \"" + anim.name + "\": StatesInd does not hold the count it gives");
            c.failed = true;
            return;
        }
        if (!per || per->GetSize() < k) {
            c.Report(file, ab->Line,
                     "animation \"" + anim.name + "\": StatesPer has fewer fractions than steps");
            c.failed = true;
            return;
        }
        for (int i = 0; i < k; ++i) {
            const int state = ind->GetInt(i + 1);
            for (const TAppVector* p : parts) {
                if (state < 0 || state >= static_cast<int>(p->States.size())) {
                    c.Report(file, ind->Line,
                             "animation \"" + anim.name + "\": state " + std::to_string(state) +
                                 " is out of range for the part \"" + p->name + "\"");
                    c.failed = true;
                    return;
                }
            }
            anim.StatesInd.push_back(state);
            anim.StatesPer.push_back(Finite(per->GetFloat(i)));
        }
        // An animation with no steps is reported but still added.
        if (k == 0) c.Report(file, ab->Line, "animation \"" + anim.name + "\" has no steps");
        obj.anims.push_back(std::move(anim));
    }
}
}  // namespace

std::unique_ptr<TAppVectorObj> VectorReader::Read(const VectorFileTexts& texts,
                                                  const VectorPictureLoader& loadPicture,
                                                  DataProblems* problems) {
    Context c{texts.where + "/vectors.avo", problems};
    auto obj = std::make_unique<TAppVectorObj>();
    auto root = ParseBlockText(texts.vectors, c.vectorsFile, c.vectorsFile);
    auto top = root->isBlock("VECTOR");
    if (!top || top->MyType != TBlockFile::BLOCK) {
        c.Report(c.vectorsFile, 0, "no VECTOR block: the figure has no parts");
        return nullptr;
    }
    // Parts come first because the checks in ReadAnims need every part's states.
    ReadPart(*obj, top, 0, c);
    if (c.failed) return nullptr;
    ReadPictures(*obj, texts, loadPicture, c);
    ReadAnims(*obj, texts, c);
    if (c.failed) return nullptr;

    // Measure the figure in each of its states, then rest in state 0.
    for (int i = 0; i < static_cast<int>(obj->States.size()); ++i) {
        // CalculateObj(true) runs with each root state in turn; when the root has no states, the
        // loop does nothing.
        obj->SetCurrStateInd(i);
        obj->CalculateObj(true);
    }
    obj->SetCurrStateInd(0);
    obj->SortVectorsDraw();
    return obj;
}
