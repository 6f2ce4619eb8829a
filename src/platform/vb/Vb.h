#pragma once
// Every conversion and text helper of the windows, in one include.
#include "Clock.h"
#include "DateFormat.h"
#include "DateReader.h"
#include "Numbers.h"
#include "Texts.h"
#include "VbError.h"
