#pragma once

#include "print/PrintGeometry.h"

#include <initializer_list>
#include <utility>

// The geometries that tests print, read and solve with, written once: each
// sets the fields it names and keeps the defaults for the others.
using GeometryField = double PrintGeometry::*;

inline PrintGeometry GeometryWith(std::initializer_list<std::pair<GeometryField, double>> values,
                                  PrintGeometry g = {})
{
    for (auto [field, value] : values)
        g.*field = value;
    return g;
}

// Each field moved by the amount given.
inline PrintGeometry Moved(PrintGeometry g, std::initializer_list<std::pair<GeometryField, double>> changes)
{
    for (auto [field, by] : changes)
        g.*field += by;
    return g;
}

// Settings of the kind a laser printer needs, far from the defaults.
inline PrintGeometry LaserGeometry()
{
    using G = PrintGeometry;
    return GeometryWith({{&G::TOP, 1120}, {&G::LEFT, 4300}, {&G::DOT_W, 60}, {&G::DOT_H, 60}, {&G::DOT2DOT_W, 300},
                         {&G::DOT2DOT_H, 250}, {&G::DOT2AMT, 310}, {&G::FIX, 0}, {&G::MD, 9050}, {&G::P_HEIGHT, 1280}});
}

// A calibrated geometry unlike the defaults in every field, so every field counts.
inline PrintGeometry CalibratedGeometry()
{
    using G = PrintGeometry;
    return GeometryWith({{&G::TOP, 1330}, {&G::LEFT, 4300}, {&G::DOT_W, 60}, {&G::DOT_H, 70}, {&G::DOT2DOT_W, 300},
                         {&G::DOT2DOT_H, 240}, {&G::PLAY2DOT, 410}, {&G::DOT2AMT, 520}, {&G::FIX, 12.5},
                         {&G::PLAY, 1800}, {&G::MD, 9050}, {&G::P_HEIGHT, 1520}});
}

// Small marks (about 1 mm) at a laser printer's values from the calibration
// window's reference list, with the multi-draw rows above the bet areas so
// that no two marks of the pattern touch.
inline PrintGeometry SmallMarkGeometry()
{
    using G = PrintGeometry;
    return GeometryWith({{&G::TOP, 1270}, {&G::LEFT, 4300}, {&G::DOT_W, 60}, {&G::DOT_H, 60}, {&G::DOT2DOT_W, 300},
                         {&G::DOT2DOT_H, 240}, {&G::DOT2AMT, 530}, {&G::FIX, 0}, {&G::MD, 500}, {&G::P_HEIGHT, 1520}});
}

// Every slip formula's field away from its default, FIX negative.
inline PrintGeometry SkewedGeometry()
{
    using G = PrintGeometry;
    return GeometryWith({{&G::TOP, 1000}, {&G::LEFT, 4300}, {&G::DOT_W, 60}, {&G::DOT_H, 50}, {&G::DOT2DOT_W, 300},
                         {&G::DOT2DOT_H, 250}, {&G::PLAY2DOT, 100}, {&G::DOT2AMT, 520}, {&G::FIX, -3.5},
                         {&G::MD, 9050}, {&G::P_HEIGHT, 1520}});
}
