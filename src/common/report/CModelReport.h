#pragma once

// The report model: reads inspection files, scores their pipe sections and
// fills the Word report. The acquisition document holds one for its
// in-process report.
class CModelReport
{
public:
    CModelReport();
    ~CModelReport();
    CModelReport(const CModelReport&) = delete;
    CModelReport& operator=(const CModelReport&) = delete;
};
