#pragma once

// The numbers of the graph windows' value boxes, by which the printouts pick their texts.
namespace fenro {

struct OperationBox {
    enum Number {
        Car,
        Driver,
        CursorTime,
        CursorSpeed,
        StartTime,
        EndTime,
        Distance,
        OverSpeeds,
        Accelerations,
        LongOverSpeeds,
        Brakings,
        OverRevving,
        UnderDrive,
        Mark,
        CursorDistance,
        CursorRpm
    };
};

struct SecondBox {
    enum Number { Car, Driver, CursorTime, CursorSpeed, Date, EndTime };
};

struct BrakingBox {
    enum Number {
        Car,
        CursorTime,
        CursorSpeed,
        Driver,
        BrakeTime,
        SpeedBefore,
        SpeedAfter,
        PackSerial,
        RecorderSerial
    };
};

} // namespace fenro
