/*
 * Checks the value types TDim, TRGB and TTFR. It covers their full text forms with nine
 * significant digits and tolerant parsing that keeps defaults for fields left out. It also covers
 * the short x, y, position form, what each copy keeps, corner calculation, random nearby colours,
 * and the easing curve of each mode.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/RandomStream.h"
#include "ui/TDim.h"
#include "ui/TRGB.h"
#include "ui/TTFR.h"

namespace {

TEST(ValueText, FullFormsWriteNineDigitFloatsAndReadBack) {
    TDim d = NewDim(1.5f, -2, 30, 40, 0.7f, 5, 6, 7, 8);
    d.isBezier = 2;
    d.isSplaszczenie = 3;
    d.cx = 99;  // kept by the owner, not written
    // The field order is x, y, w, h, x1, y1, x2, y2, position, isBezier, isSplaszczenie, and cx is
    // not written. Nine significant digits show 0.7f as 0.699999988, so the float reads back
    // exactly.
    EXPECT_EQ(d.ToString(),
              "1.50000000,-2.00000000,30.0000000,40.0000000,5.00000000,6.00000000,7.00000000,8.00000000,"
              "0.699999988,2,3");
    const TDim back = NewDimFromString(d.ToString());
    EXPECT_EQ(back.ToString(), d.ToString());
    EXPECT_EQ(back.cx, 0);

    const TRGB c = NewRGB(12, 200, 255, 0.25f, 0.7f);
    // A colour is written as r, g, b and then its two float values.
    EXPECT_EQ(c.ToString(), "12,200,255,0.250000000,0.699999988");
    EXPECT_EQ(NewRGBFromString(c.ToString()), c);

    TTFR t = NewTFR(1.25f, 0.5f, -90, 0.3f);
    t.isSplaszczenie = 5;
    EXPECT_EQ(t.ToString(), "1.25000000,0.500000000,-90.0000000,0.300000012,5");
    EXPECT_EQ(NewTFRFromString(t.ToString()).ToString(), t.ToString());
}

TEST(ValueText, ReadingAssignsAsFarAsTheTextGoesAndKeepsDefaults) {
    struct Case {
        const char* text;
        float x, y, w, position;
        int isBezier;
    };
    // Fields are filled in order as far as the text goes. An empty or unreadable field gives 0,
    // "1e1" reads as 10, and "-2.5x" stops at the x.
    const Case dims[] = {
        {"", 0, 0, 0, 0, 0},
        {"10", 10, 0, 0, 0, 0},
        {" 10 , 20 ,30", 10, 20, 30, 0, 0},
        {"1,2,3,4,0,0,0,0,0.5,1", 1, 2, 3, 0.5f, 1},
        {"1,,3", 1, 0, 3, 0, 0},
        {"abc,2", 0, 2, 0, 0, 0},           // nothing readable is 0
        {"1e1,-2.5x", 10, -2.5f, 0, 0, 0},  // digits up to the first that does not fit
    };
    for (const Case& c : dims) {
        SCOPED_TRACE(c.text);
        const TDim d = NewDimFromString(c.text);
        EXPECT_FLOAT_EQ(d.x, c.x);
        EXPECT_FLOAT_EQ(d.y, c.y);
        EXPECT_FLOAT_EQ(d.w, c.w);
        EXPECT_FLOAT_EQ(d.position, c.position);
        EXPECT_EQ(d.isBezier, c.isBezier);
    }

    // A colour or key with values left out keeps alpha 1, position 1 and scale 1.
    const TRGB c = NewRGBFromString("255, 128, 0");
    EXPECT_EQ(c, NewRGB(255, 128, 0, 1, 1));
    const TTFR t = NewTFRFromString("2");
    EXPECT_FLOAT_EQ(t.sx, 2);
    EXPECT_FLOAT_EQ(t.sy, 1);
    EXPECT_EQ(t.isSplaszczenie, 0);
}

TEST(ValueText, ShortDimFormIsXYPosition) {
    // The short form is x, y and then position.
    const TDim two = NewDimFromShortString("400, 300");
    EXPECT_FLOAT_EQ(two.x, 400);
    EXPECT_FLOAT_EQ(two.y, 300);
    EXPECT_FLOAT_EQ(two.position, 0);
    const TDim three = NewDimFromShortString("1,2,0.75");
    EXPECT_FLOAT_EQ(three.position, 0.75f);
    EXPECT_FLOAT_EQ(three.w, 0);  // the third value is the position, not a width
}

TEST(ValueCopies, CopyKeepsOnlyWhatEachTypeSays) {
    TDim d = NewDim(1, 2, 3, 4, 0.5f, 5, 6, 7, 8);
    d.cx = 9;
    d.isBezier = 1;
    d.isSplaszczenie = 2;
    d.o = std::make_shared<int>(7);
    const TDim copy = d.Copy();
    EXPECT_EQ(copy.ToString(),
              "1.00000000,2.00000000,3.00000000,4.00000000,0.00000000,0.00000000,0.00000000,"
              "0.00000000,0.500000000,0,0");
    EXPECT_EQ(copy.o, nullptr);

    TDim target;
    target.cx = 42;
    target.isSplaszczenie = 4;
    // SetDataFromOtherDim copies the key values, including the curve kind and control points. It
    // leaves the target's cx and isSplaszczenie as they were, and does not take o.
    target.SetDataFromOtherDim(d);
    EXPECT_EQ(target.isBezier, 1);
    EXPECT_FLOAT_EQ(target.x2, 7);
    EXPECT_FLOAT_EQ(target.cx, 42);  // not a key value: the owner's
    EXPECT_EQ(target.isSplaszczenie, 4);
    EXPECT_EQ(target.o, nullptr);

    TTFR t = NewTFR(2, 3, 45, 0.5f);
    t.isSplaszczenie = 3;
    // A TTFR copy drops the easing mode but keeps scale and rotation.
    EXPECT_EQ(t.Copy().isSplaszczenie, 0);
    EXPECT_FLOAT_EQ(t.Copy().Rotation, 45);
}

TEST(ValueCopies, CountCornersGivesTheOppositeCorner) {
    TDim d = NewDim(10, 20, 30, 40);
    d.CountCorners();
    EXPECT_FLOAT_EQ(d.x1, 10);
    EXPECT_FLOAT_EQ(d.y1, 20);
    // x2 = x + w = 40 and y2 = y + h = 60.
    EXPECT_FLOAT_EQ(d.x2, 40);
    EXPECT_FLOAT_EQ(d.y2, 60);
}

TEST(RGB, GetCloseStaysWithinTheSpreadAndClamps) {
    // A fixed seed makes the 200 draws repeat from run to run.
    Random::Cosmetic().Seed(7);
    const TRGB base = NewRGB(10, 128, 250, 0.3f, 0.2f);
    const TRGB same = base.GetClose(0);
    // A spread of 0 keeps r, g and b, but both float values come back as 1.
    EXPECT_EQ(same, NewRGB(10, 128, 250, 1, 1));
    bool moved = false;
    for (int i = 0; i < 200; ++i) {
        const TRGB c = base.GetClose(20);
        EXPECT_GE(c.r, 0);
        EXPECT_LE(c.b, 255);
        // With spread 20, g stays within 108 to 148, while r (10) and b (250) are clamped to the
        // 0–255 range.
        EXPECT_LE(std::abs(c.g - 128), 20);
        EXPECT_EQ(c.a, 1);
        moved = moved || c.g != 128;
    }
    EXPECT_TRUE(moved);
}

TEST(TFR, EasingModesFollowTheirCurves) {
    struct Case {
        int mode;
        float t, expected;
    };
    const Case cases[] = {
        {0, 0.25f, 0.25f}, {1, 1, 1},     {1, 0.5f, 0.70710678f},
        {2, 0.5f, 1},      {2, 1, 0},     {3, 0.25f, 1},
        {3, 1, 0},         {4, 0, 1},     {4, 1, 0},
        {5, 1, -1},        {6, 0.5f, -1}, {7, 0.5f, 0},
        {-1, 0.5f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " t " << c.t);
        TTFR key;
        key.isSplaszczenie = c.mode;
        EXPECT_NEAR(key.GetSplatPer(c.t), c.expected, 1e-6);
    }
}

}  // namespace
