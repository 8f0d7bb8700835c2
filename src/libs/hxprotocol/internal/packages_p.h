#pragma once

// The request package classes the builders create.
#include "packagebase.h"
#include "packagerequestreaddata.h"
#include "packagerequestreadfile.h"
#include "packagerequestreadmemdata.h"
#include "packagerequestwritedata.h"
#include "packagerequestwritefile.h"
#include "packagerequestwritememdata.h"
