/*
 * Returns one of two function-local static step sets, chosen by the current profile's file form;
 * any form other than the interpreting one gets the recording steps.
 */
#include "inspection/InspectionFileSteps.h"

#include "ProgramProfile.h"
#include "inspection/InterpretingFileSteps.h"
#include "inspection/RecordingFileSteps.h"

const InspectionFileSteps& InspectionFileSteps::ForCurrentProfile()
{
    static const InterpretingFileSteps interpreting;
    static const RecordingFileSteps recording;
    if (ProgramProfile::current().inspectionFileForm() == ProgramProfile::InterpretingForm)
        return interpreting;
    return recording;
}
