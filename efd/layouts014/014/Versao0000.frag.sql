       '014' cod_ver,
