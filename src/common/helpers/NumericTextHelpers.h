#pragma once

#include <QAtomicInt>
#include <QString>

// Floating-point comparisons with one absolute tolerance (0.00001), shared by
// the assessment, the report and the defect dialogs so that distances, scores
// and thresholds compare alike everywhere. A NaN operand, or a difference that
// is not a number, makes every comparison false.
bool IsDoubleEqual(const double& a, const double& b);
bool IsDoubleGreater(const double& a, const double& b);
bool IsDoubleGreaterEqual(const double& a, const double& b);
bool IsDoubleLess(const double& a, const double& b);
bool IsDoubleLessEqual(const double& a, const double& b);

// The value rounded half up at the given decimal (a remainder within the
// tolerance of one half counts as one half), written with exactly that many
// decimals. A negative value is never rounded up in magnitude: its remainder
// is negative.
QString FormatDecimal(double dValue, int nDecimals);

// Roman numeral of a grade number; empty for zero and negative numbers, one
// "M" per thousand above 3999.
QString IntToRoman(int n);
// The number a numeral as IntToRoman writes it stands for, in either case;
// 0 for an empty text and for any text that is no such numeral.
int RomanToInt(QString text);

// Text from the last "." to the end (dot included), or empty without a dot.
QString GetFileSuffix(const QString& strFileName);

// A text of capital letters and digits, for project codes and unique parts of
// names. Every call advances g_nRandomCounter, so calls in the same
// millisecond still start from different seeds.
QString GenerateRandomString(int nLength);

extern QAtomicInt g_nRandomCounter;
