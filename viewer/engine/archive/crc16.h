// CRC-16 as LHA archives store it for each member (polynomial 0xA001,
// reflected, initial value 0). Table-driven eight bytes at a time, because
// every loaded member is checked as it is decoded.
#pragma once

#include <cstddef>
#include <cstdint>

namespace ruv {

// Continues crc over size bytes at data; start with 0.
uint16_t LhaCrc16(const void* data, size_t size, uint16_t crc = 0);

}  // namespace ruv
