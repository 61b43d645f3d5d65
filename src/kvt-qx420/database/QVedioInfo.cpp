/*
 * Gives a new video row today's date, as yyyy-MM-dd, for both its record and import dates, and the
 * pipeline's default position.
 */
#include "database/QVedioInfo.h"

#include "records/PipelineParam.h"

#include <QDate>

QVedioInfo::QVedioInfo()
    : RecordDate(QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")))
    , ImportDate(RecordDate)
    , Longitude(float(PipelineParam::DefaultLongitude))
    , Latitude(float(PipelineParam::DefaultLatitude))
{
}

void QVedioInfo::RegisterMetaType()
{
    qRegisterMetaType<QVedioInfo>("QVedioInfo");
}
