#pragma once

#define VORNASK_CORE_EXPORT __attribute__((visibility("default")))
