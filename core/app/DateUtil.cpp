/*
 * Compares two times by their date part, ignoring the hour.
 */
#include "core/app/DateUtil.h"

bool DateUtil::IsSameDay(const DateTime& a, const DateTime& b) const { return a.Date() == b.Date(); }
