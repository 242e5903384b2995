         d.dt_final
