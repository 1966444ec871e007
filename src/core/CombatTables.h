// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

// The rule tables, constant for the whole run, and the column look-up they
// share: the ground combat tables and the three barrage tables.

#include "core/BarrageTables.h"
#include "core/ColumnIndex.h"
#include "core/GroundTables.h"
