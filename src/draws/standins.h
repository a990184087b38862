#pragma once
// Stand-ins until the draws subsystem is built: the Zusatzzahl check as documented below, and the
// menu workers, which record their call in shell::standInLog() and show nothing.
#include <QString>
#include <cstdint>

#include "draws/akt_data.h"
#include "draws/caches.h"
#include "draws/compare_options.h"
#include "draws/draw_comparison.h"
#include "draws/evaluation_listings.h"
#include "draws/game_lists.h"
#include "draws/history_lists.h"
#include "draws/html_export.h"
#include "draws/lottery_evaluation.h"
#include "draws/output_paging.h"
#include "draws/result_analysis.h"
#include "draws/state.h"
#include "draws/sysg77_form.h"
