#pragma once

// Every request package kind in one include.
#include "commpackagebase.h"
#include "orinenum.h"
#include "packagebase.h"
#include "packagerequestcombination.h"
#include "packagerequestread.h"
#include "packagerequestreaddata.h"
#include "packagerequestreadfile.h"
#include "packagerequestreadmemdata.h"
#include "packagerequestwrite.h"
#include "packagerequestwritedata.h"
#include "packagerequestwritefile.h"
#include "packagerequestwriteip.h"
#include "packagerequestwritememdata.h"
#include "specialpackagerequest.h"
