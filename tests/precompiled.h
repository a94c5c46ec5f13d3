#pragma once
// The test programs' precompiled header (VOP_PCH): what the game library's holds, GoogleTest,
// and the engine's base that nearly every test boots on. Tests sit above every folder, so any
// of those may be here; only what seldom changes belongs, as an edit of one rebuilds every test.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "core/precompiled.h"
#include "platform/engine.h"
#include "platform/headless/headless_engine.h"
#include "platform/headless/log_capture.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "platform/waits.h"
