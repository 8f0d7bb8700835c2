#pragma once

// Every record structure a read-back result can carry, by the result's type:
// 0 windows_data_t, 1 windowclones_data_t, 2 windowexs_data_t, 3 windows_crop_data_t,
// 4 input_resolution_data_t, 5 input_info_data_t, 6 output_resolution_data_t,
// 7 screen_data_t, 8 preset_control_data_t, 9 preset_control_data1_1_t,
// 10 inputs_color_t, 11 outputs_color_t, 12 windows_color_t, 13 global_data_t,
// 14 osds_control_data_t, 16 widow_valid_t, 17 mvr_param_t, 18 auxs_param_t.

#include "colorrecords.h"
#include "datatypes.h"
#include "mvrauxrecords.h"
#include "osdrecords.h"
#include "registerimagerecords.h"
#include "tablerecords.h"
#include "windowrecords.h"
