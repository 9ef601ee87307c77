/*
 * Checks keyframe interpolation in TTrack and TTransform. It covers straight and Bézier segments,
 * segment lookup, clamping to the last key, and the fix for a pair of keys both at position 0. It
 * also covers text round trips, a stable sort that treats near-equal positions as equal, and the
 * start key's easing in transforms. Key builds a TDim key with its curve kind and control points.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/TTrack.h"
#include "ui/TTransform.h"

namespace {

TDim Key(float x, float y, float w, float h, float position, int bezier = 0, float cx1 = 0, float cy1 = 0,
         float cx2 = 0, float cy2 = 0) {
    TDim d = NewDim(x, y, w, h, position, cx1, cy1, cx2, cy2);
    // isBezier picks the segment's curve: 0 straight, 1 quadratic using (cx1, cy1), 2 cubic using
    // both control points.
    d.isBezier = bezier;
    return d;
}

TEST(Track, StraightKeysInterpolateAndClampToTheLastKey) {
    const TTrack track = NewTrack({Key(0, 0, 10, 20, 0), Key(100, 50, 30, 40, 1)});
    struct Case {
        float p;
        float x, y, w, h;
    };
    // At p = 0.25: x = 0.25 × 100 = 25, y = 12.5, w = 10 + 0.25 × 20 = 15 and h = 25. Any p
    // outside [0, 1) gives the last key.
    const Case cases[] = {
        {0, 0, 0, 10, 20},        {0.5f, 50, 25, 20, 30}, {0.25f, 25, 12.5f, 15, 25},
        {1, 100, 50, 30, 40},     {3, 100, 50, 30, 40},  // at or after the end: the last key
        {-0.5f, 100, 50, 30, 40},                        // before the first: the last key too
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "p " << c.p);
        const TDim d = track.GetDim(c.p);
        EXPECT_FLOAT_EQ(d.x, c.x);
        EXPECT_FLOAT_EQ(d.y, c.y);
        EXPECT_FLOAT_EQ(d.w, c.w);
        EXPECT_FLOAT_EQ(d.h, c.h);
        // The result carries the requested p as its position, not a key's position.
        EXPECT_FLOAT_EQ(d.position, c.p);
    }
}

TEST(Track, FindTwoPicksTheSegmentWithHalfOpenEnds) {
    const TTrack track = NewTrack({Key(0, 0, 0, 0, 0), Key(0, 0, 0, 0, 0.5f), Key(0, 0, 0, 0, 1)});
    struct Case {
        float p;
        size_t a, b;
        float t;
    };
    // Segments are half-open. p = 0.25 lies in [0, 0.5), so a = 0, b = 1 and t = 0.25 / 0.5 = 0.5.
    // p = 0.5 starts the next segment at t = 0. At or outside the ends, a = b = 2 and t = 1.
    const Case cases[] = {{0, 0, 1, 0},        {0.25f, 0, 1, 0.5f}, {0.5f, 1, 2, 0},
                          {0.75f, 1, 2, 0.5f}, {1, 2, 2, 1},        {-1, 2, 2, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "p " << c.p);
        const KeySegment s = track.FindTwo(c.p);
        EXPECT_EQ(s.a, c.a);
        EXPECT_EQ(s.b, c.b);
        EXPECT_FLOAT_EQ(s.t, c.t);
    }
}

TEST(Track, TwoKeysWithTheSecondAtZeroRunFromStartToEnd) {
    const TTrack fixed = NewTrack({Key(0, 0, 0, 0, 0), Key(200, 0, 0, 0, 0)});
    // Both keys were at 0, so the second is moved to 1 and p = 0.5 gives x = 100.
    EXPECT_FLOAT_EQ(fixed.dim[1].position, 1);
    EXPECT_FLOAT_EQ(fixed.GetDim(0.5f).x, 100);

    // Only exactly two keys are fixed, and the text form is taken as written.
    const TTrack three = NewTrack({Key(0, 0, 0, 0, 0), Key(1, 0, 0, 0, 0), Key(2, 0, 0, 0, 0)});
    EXPECT_FLOAT_EQ(three.dim[1].position, 0);
    const TTrack read = NewTrackFromString("0,0|200,0");
    EXPECT_FLOAT_EQ(read.dim[1].position, 0);
}

TEST(Track, QuadraticWithAHalfwayControlPointIsStraight) {
    const TTrack straight = NewTrack({Key(10, 20, 0, 0, 0), Key(110, 220, 0, 0, 1)});
    // The control point (60, 120) is the midpoint of (10, 20) and (110, 220). The quadratic
    // (1−t)²A + 2t(1−t)C + t²B then reduces to A + t(B − A).
    const TTrack curve = NewTrack({Key(10, 20, 0, 0, 0, 1, 60, 120), Key(110, 220, 0, 0, 1)});
    for (float p : {0.0f, 0.1f, 0.33f, 0.5f, 0.9f}) {
        SCOPED_TRACE(testing::Message() << "p " << p);
        EXPECT_NEAR(curve.GetDim(p).x, straight.GetDim(p).x, 1e-4);
        EXPECT_NEAR(curve.GetDim(p).y, straight.GetDim(p).y, 1e-4);
    }
}

TEST(Track, CurvesBendThroughTheirControlPointsAndKeepTheSize) {
    // Quadratic: at t = 0.5 the point is A/4 + C/2 + B/4.
    const TTrack quad = NewTrack({Key(0, 0, 5, 5, 0, 1, 50, 100), Key(100, 0, 9, 9, 1)});
    TDim d = NewDim(0, 0, 77, 88);
    quad.PutDim(d, 0.5f);
    EXPECT_FLOAT_EQ(d.x, 50);
    EXPECT_FLOAT_EQ(d.y, 50);
    EXPECT_FLOAT_EQ(d.w, 77);  // curves move the position only
    EXPECT_FLOAT_EQ(d.h, 88);

    // Cubic: at t = 0.5 the point is (A + 3 C1 + 3 C2 + B) / 8.
    const TTrack cubic = NewTrack({Key(0, 0, 0, 0, 0, 2, 0, 80, 100, 80), Key(100, 0, 0, 0, 1)});
    const TDim c = cubic.GetDim(0.5f);
    EXPECT_FLOAT_EQ(c.x, 50);
    EXPECT_FLOAT_EQ(c.y, 60);

    // An unknown curve kind leaves everything but the position alone.
    const TTrack odd = NewTrack({Key(0, 0, 0, 0, 0, 9), Key(100, 0, 0, 0, 1)});
    TDim e = NewDim(7, 8, 0, 0);
    // Curve kind 9 leaves x at 7; only the position is written.
    odd.PutDim(e, 0.5f);
    EXPECT_FLOAT_EQ(e.x, 7);
    EXPECT_FLOAT_EQ(e.position, 0.5f);
}

TEST(Track, ASingleKeyIsCopiedWhole) {
    const TTrack one = NewTrack({Key(3, 4, 5, 6, 0.25f, 1, 7, 8)});
    TDim d;
    // With one key, the whole key is copied whatever the position asked for.
    one.PutDim(d, 0.9f);
    EXPECT_EQ(d.ToString(), one.dim[0].ToString());
}

TEST(Track, TextFormRoundTripsKeysInOrder) {
    // Keys are separated by '|', with fields x, y, w, h, x1, y1, x2, y2, position, isBezier and
    // isSplaszczenie, so the first key is quadratic at position 0.
    const std::string text = "0,0,10,10,50,60,0,0,0,1,0|100,0,10,10,0,0,0,0,1,0,0";
    const TTrack track = NewTrackFromString(text);
    ASSERT_EQ(track.dim.size(), 2u);
    EXPECT_EQ(track.dim[0].isBezier, 1);
    EXPECT_FLOAT_EQ(track.dim[0].x1, 50);
    EXPECT_EQ(NewTrackFromString(track.ToString()).ToString(), track.ToString());
}

TEST(Track, SortIsStableForKeysCloserThanAThousandth) {
    TTrack track;
    track.dim = {Key(1, 0, 0, 0, 0.9f), Key(2, 0, 0, 0, 0.1f), Key(3, 0, 0, 0, 0.1004f),
                 Key(4, 0, 0, 0, 0.5f), Key(5, 0, 0, 0, 0.1f)};
    track.Sort();
    std::vector<float> xs;
    for (const TDim& d : track.dim) xs.push_back(d.x);
    // Sorted positions are 0.1, 0.1004, 0.1, 0.5, 0.9. Keys less than 0.001 apart keep their input
    // order, so key 3 stays before key 5.
    EXPECT_EQ(xs, (std::vector<float>{2, 3, 5, 4, 1}));
}

TEST(Transform, BlendsWithTheStartKeysEasing) {
    TTFR a = NewTFR(1, 1, 0, 0);
    // Mode 2 eases up to 1 at the midpoint and back to 0 at the end.
    a.isSplaszczenie = 2;  // up and back
    const TTransform tr = NewTransform({a, NewTFR(3, 5, 90, 0)});
    EXPECT_FLOAT_EQ(tr.tfr[1].Position, 1);  // the two-key fix

    TTFR out = NewTFR(0, 0, 0, 0.123f);
    // The start key's easing is 1 at t = 0.5, so the result is fully the second key.
    tr.PutTfr(out, 0.5f);
    EXPECT_FLOAT_EQ(out.sx, 3);
    EXPECT_FLOAT_EQ(out.sy, 5);
    EXPECT_FLOAT_EQ(out.Rotation, 90);
    EXPECT_FLOAT_EQ(out.Position, 0.123f);  // never written by the blend
    tr.PutTfr(out, 0.9999f);
    // Near t = 1 the easing falls back toward 0, so the result returns to the first key's sx of 1.
    EXPECT_NEAR(out.sx, 1, 1e-3);
    // Past the end the last key holds.
    EXPECT_FLOAT_EQ(tr.GetTfr(2).sx, 3);
}

TEST(Transform, TextFormAndSort) {
    // Keys are separated by '#', with fields sx, sy, Rotation, Position and isSplaszczenie.
    TTransform tr = NewTransformFromString("2,2,0,0.8,1#1,1,0,0.2,0");
    ASSERT_EQ(tr.tfr.size(), 2u);
    EXPECT_EQ(tr.tfr[0].isSplaszczenie, 1);
    tr.Sort();
    EXPECT_FLOAT_EQ(tr.tfr[0].Position, 0.2f);
    EXPECT_EQ(NewTransformFromString(tr.ToString()).ToString(), tr.ToString());
    // After sorting, 0.5 lies in the segment from 0.2 to 0.8, so t = 0.3 / 0.6 = 0.5. The start
    // key's mode 0 is linear, so sx = 1 + 0.5 × 1 = 1.5.
    const TTFR mid = tr.GetTfr(0.5f);
    EXPECT_FLOAT_EQ(mid.sx, 1.5f);
}

TEST(Tweens, WithoutKeysNothingIsWritten) {
    // Loaders always give a key; an empty text must still not crash a reader.
    const TTrack track = NewTrackFromString("");
    EXPECT_TRUE(track.dim.empty());
    TDim d = NewDim(1, 2, 3, 4);
    track.PutDim(d, 0.5f);
    EXPECT_FLOAT_EQ(d.x, 1);
    TTransform tr;
    TTFR t = NewTFR(2, 2, 0, 0);
    tr.PutTfr(t, 0.5f);
    EXPECT_FLOAT_EQ(t.sx, 2);
}

}  // namespace
