              else ' ' end ie,
