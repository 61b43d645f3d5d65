#pragma once

// A placeholder for the report model, which will read inspection files,
// score their pipe sections and fill the Word report. It holds and does
// nothing yet; the acquisition document already owns one.
class CModelReport
{
public:
    CModelReport();
    ~CModelReport();
    CModelReport(const CModelReport&) = delete;
    CModelReport& operator=(const CModelReport&) = delete;
};
