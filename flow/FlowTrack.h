#pragma once
#include "framework/core/GameTrack.h"

using FlowTrack = GameTrack;
