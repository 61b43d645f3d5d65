#!/bin/sh
# Makes the inspection files the report benchmark reads, in the folder given
# as the first argument: 100 sections with 10 structural defects each, every
# defect with a photo-like 800 x 500 PNG (gradient and noise) as both its
# pictures.
set -eu

out=${1:?usage: make-report-bench-fixtures.sh OUTPUT_FOLDER}
mkdir -p "$out"
. "$(dirname "$0")/../tests/fixtures/inspection/tables.sh"

photo="$out/photo.png"
ffmpeg -v error -y -f lavfi -i "gradients=s=800x500:c0=steelblue:c1=tan:seed=7,format=yuv444p,noise=c0s=4:allf=t,format=rgb24" \
    -frames:v 1 "$photo"

for n in $(seq 1 100); do
    {
        printf "CREATE TABLE ProjectParam (%s, strProjectName VARCHAR, bIsInterpretation BOOL);\n" "$BASIC"
        printf "INSERT INTO ProjectParam VALUES (1, 'Li Lei', 'Kestrova Survey', 'KVT-X5', 'North Road', '2020-05-26', 'North Road Sewer', 1);\n"
        echo "$PIPELINE_TABLE"
        printf "INSERT INTO PipelineParam VALUES ('Y%s', 'Y%s', '<KVT_CONFIG><PipelineParam><strStartWellID>Y%s</strStartWellID><strEndWellID>Y%s</strEndWellID><nPipeSectionType>1</nPipeSectionType><nPipeSectionMaterial>4</nPipeSectionMaterial><nPipeSectionDiameter>600</nPipeSectionDiameter><fPipeSectionLen>40</fPipeSectionLen></PipelineParam></KVT_CONFIG>');\n" \
            "$n" "$((n + 1))" "$n" "$((n + 1))"
        echo "$TRACK_TABLE"
        echo "$DEFECTS_TABLE"
        for d in $(seq 1 10); do
            printf "INSERT INTO DefectsFound VALUES (%s, '09:00:%02d', readfile('%s'), readfile('%s'), '<DefectParam><DefectParam><DefectName>%s</DefectName><DefectProperty>0</DefectProperty><DefectLevel>1</DefectLevel><fDistance>%s</fDistance><fLength>0.5</fLength><nRingStart>3</nRingStart><nRingEnd>9</nRingEnd></DefectParam></DefectParam>', '<VectorGrapth/>');\n" \
                "$d" "$d" "$photo" "$photo" "$((d % 10))" "$((d * 3))"
        done
    } | sqlite3 "$out/section$n.hqv"
done
